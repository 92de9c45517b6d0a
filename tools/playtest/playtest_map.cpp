/*
 * Puts a sprite on the loaded map and waits until it lives. The type in the sprite table decides
 * which kind of record is made; the record goes out in a create message and afterwards serves to
 * recognise the sprite that carries it. Frames pass during the call, so the rest of the game moves
 * on too.
 */
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article_data.h"
#include "playtest/playtest.h"
#include "sprites/article_sprite.h"
#include "sprites/base_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/thunder_article_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

namespace {

constexpr float kLongestBirth = 10;

// A side that is missing or no number counts as 1: a width of 2 without a height gives 2 by 1.
Cell ArticleSize(int tableId) {
  return {TryParseInt(TableDatas::GetDataArticle(tableId, "SizeWidth").value_or("")).value_or(1),
          TryParseInt(TableDatas::GetDataArticle(tableId, "SizeHeight").value_or("")).value_or(1)};
}

}  // namespace

// The sprite comes the way a drop brings one, through the map's own request.
Ptr<BaseSprite> Playtest::Put(int tableId, Cell cell) {
  const GameServer& server = GameServer::GetInstance();
  if (!server.spriteProxy || !server.treasureProxy) throw Error("there is no map to put anything on");
  // A missing row and a Type that is no number both end up without a value here, and so in the
  // same error.
  const std::optional<int64_t> type = TryParseLong(TableDatas::GetDataSprite(tableId, "Type").value_or(""));
  if (!type) throw ArgumentError(Format("the sprite table has no row {0}", tableId));

  Ptr<BaseSpriteData> record;
  // Articles and creatures are told by a bit, which may stand among others, but weather by the
  // whole value. A type with both bits is taken as an article.
  if ((*type & GameConstants::GAMEOBJECT_SPRITE_ARTICLE) != 0) {
    // Checked before the message is sent, so a refusal leaves the map as it was. Only articles are
    // checked for room.
    if (!server.treasureProxy->CanPlaceArticle(RectInt::At(cell, ArticleSize(tableId)))) {
      throw Error(Format("article {0} has no room at {1}", tableId, cell));
    }
    record = Make<NormalArticleData>();
  } else if ((*type & GameConstants::GAMEOBJECT_SPRITE_BIOLOGY) != 0) {
    record = Make<CharacterSpriteData>();
  } else if (*type == GameConstants::GAMEOBJECT_SPRITE_THUNDER) {
    record = Make<ThunderArticleData>();
  } else if (*type == GameConstants::GAMEOBJECT_CLOUD || *type == GameConstants::GAMEOBJECT_MERGE_OUTPUT_CLOUD) {
    record = Make<NormalArticleData>();
  } else {
    throw ArgumentError(Format("{0} is neither an article, a creature nor weather", tableId));
  }
  record->SetDataValue(tableId, GlobalGrid::ConvertCellToWorld(cell), true);
  Notify(MSG_CREATE_SPRITE, record, nullptr);

  Ptr<BaseSprite> made;
  WaitUntil(
      Format("{0} to be born at {1}", tableId, cell),
      [&] {
        // Looks for the very record sent above, since other sprites with the same table id may be
        // on the map.
        for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
          if (sprite->Record() == record) made = sprite;
        }
        // The sprite can be listed some frames before it reaches the living state, so finding it
        // is not enough.
        return made && made->GetStateID() == SpriteStateConstants::StateID_Living;
      },
      kLongestBirth);
  return made;
}

}  // namespace fern
