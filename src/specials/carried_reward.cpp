/*
 * Answers questions about a reward that travels inside a wrapper: how its picture fits, where it
 * lands, how much ground it needs and what a pile is worth carrying as. The functions keep no
 * state; sizes and kinds are read from the tables at each call.
 */
#include "specials/carried_reward.h"

#include "assets/resource_manager.h"
#include "config/data_center.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "platform/draw/picture.h"
#include "sprites/graphics/sprite_bounds_helper.h"
#include "sprites/graphics/sprite_mount_config.h"

namespace fern {

void FitCarriedPicture(const Ref<platform::Node>& transform, Vec3 localPosition, const std::string& resName,
                       Vec2 size) {
  if (DataCenter::spriteMountConfig) {
    if (const SpriteMountData* mount = DataCenter::spriteMountConfig->GetData(resName)) {
      // Recorded bounds end the work here, so the picture is not loaded for its size.
      SpriteBoundsHelper::SetSpriteRender(transform, &mount->spriteBoundsItem, localPosition, size);
      return;
    }
  }
  const Ptr<platform::Picture> picture = ResourceManager::GetInstance().LoadAssets<platform::Picture>(resName);
  SpriteBoundsHelper::SetSpriteRender(transform, picture, localPosition, size);
}

DropPlaceType CarriedRewardPlace(int toLevelId) {
  // Level ids count from 1: 3 names a map, while 0 and -1 name none.
  return toLevelId >= 1 ? DropPlaceType::TO_SPECIFIC_LEVEL : DropPlaceType::STANDARD;
}

Cell ArticleFootprint(int articleId) {
  const TableRow row("table_article", articleId);
  return Cell(row.Int("SizeWidth", 1), row.Int("SizeHeight", 1));
}

bool IsOverflowPile(int64_t kind, int tableId) {
  if (kind != GameConstants::GAMEOBJECT_SPRITE_ARTICLE || tableId < 1) return false;
  const TableRow row("table_article", tableId);
  // ArticleType is a set of flags, so the bit is tested by mask and other bits may be set beside
  // it.
  return row && (row.Long("ArticleType", 0) & GameConstants::SPRITE_ARTICLE_BROKEN_COIN) != 0;
}

int64_t PileCurrency(int tableId) {
  const TableRow pile("table_article", tableId);
  if (!pile) return 0;
  // The currency is two tables away: the article's ClickDropId1 names the row whose ItemType is
  // returned. A missing row at either step gives 0.
  const TableRow drop("table_drop", pile.Int("ClickDropId1", 0));
  return drop ? drop.Long("ItemType", 0) : 0;
}

void AskRoomForCarriedArticle(int articleId, Cell from, int toLevelId, int64_t deathCountDown,
                              const Action<bool, Cell>& answer) {
  DropEntityData probe;
  probe.sourceSpriteId = 0;
  probe.sourceType = 0;
  probe.variable = 0;
  probe.targetCharacterId = 0;
  probe.dropItemType = 0;
  probe.tableId = 0;
  probe.articleState = 0;
  probe.productCount = 0;
  probe.sourcePosition = from;
  probe.dropPlaceType = CarriedRewardPlace(toLevelId);
  probe.toLevelId = toLevelId;
  probe.deathCountDown = deathCountDown;
  // The footprint travels beside the probe, whose tableId is 0 and so does not tell which article
  // is meant.
  Notify(MSG_FIND_CELL, probe, ArticleFootprint(articleId), answer);
}

}  // namespace fern
