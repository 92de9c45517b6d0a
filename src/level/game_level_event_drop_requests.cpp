#include <algorithm>
#include <utility>

#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "heroes/buffs/buff_manager.h"
#include "level/game_level_event.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/scene_manager.h"
#include "map/search/place_search.h"
#include "map/search/place_sight.h"
#include "map/search/roll_search.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/drop_logic.h"
#include "merge/drops/placement/drop_place_search.h"
#include "specials/carried_reward.h"
#include "specials/clouds/merge_cloud_generate_controller.h"
#include "ui/messages.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

using namespace GameConstants;

namespace {

constexpr int kMailBubble = 3;
constexpr char kSentOnTip[] = "泡泡物品送往其他地图飘字";

// The bubble on this map that the player was last told about, so that its several goods tell it once.
std::pair<int, int> toldOfBubble{-1, -1};

// Goods of another map that a popped bubble here held fly to the map button, and wait for the player on their own
// map: the player is told which, rather than seeing them vanish.
void TellWhereItGoes(const DropEntityData& drop, int levelId) {
  if (drop.sourceType != SPRITE_SOURCE_BUBBLE) return;
  if (std::exchange(toldOfBubble, {levelId, drop.sourceSpriteId}) == std::pair{levelId, drop.sourceSpriteId}) return;
  const std::string map = OrEmpty(TableDatas::GetDataLevel(drop.toLevelId, "NameKey"));
  if (map.empty()) return;
  UICommonTools::GetInstance().ShowCommonTips(Localize(kSentOnTip, Localize(map)));
}

}  // namespace

void GameLevelEvent::OnStartToDropEvent(const DropInputDropData& dropInputData) {
  Logger::Log(Logger::StrConcat("OnStartToDropGroupEvent:", dropInputData.dropId,
                                "   dropCoordinate:", dropInputData.sourcePosition));
  dropLogic->Drop(levelId, dropInputData);
}

void GameLevelEvent::OnStartToDropSpriteEvent(const DropEntityData& dropEntityData) {
  dropLogic->DropItem(dropEntityData);
}

TryDropData GameLevelEvent::OnStartTryDrop(int dropId) {
  return dropLogic->TryDrop(levelId, DropInputDropData::Of(dropId));
}

DropProbability GameLevelEvent::OnDropProbability(int dropId) {
  return dropLogic->DropProbability(levelId, DropInputDropData::Of(dropId));
}

void GameLevelEvent::OnMergeDrop(int mergeId, int combinIndex, const DropInputDropData& dropInputData) {
  dropLogic->MergeDrop(levelId, mergeId, combinIndex, dropInputData);
}

void GameLevelEvent::OnStartToDropSpriteWhenMergeEvent(int mergeID, int comboIndex,
                                                       const DropEntityData& dropEntityData) {
  dropLogic->MergeDrop(mergeID, comboIndex, dropEntityData);
}

// A merge that raises a rain cloud rolls exactly one, and spends the hero's rain buff on it.
void GameLevelEvent::OnMergeCloud(int dropID, bool is1x1, std::vector<Cell> cells, Cell mergeCell) {
  const DropInputDropData request(-1, SPRITE_SOURCE_MERGE, Cell(0), -1, -1, dropID);
  const TryDropData result = dropLogic->TryDrop(levelId, request);
  if (result.dataList.size() != 1) {
    Logger::LogError("合成雨云掉落逻辑错误：数量不对");
    return;
  }
  mergeCloudGenerateController->GenerateMergeCloud(result.dataList[0].tableId, is1x1, cells, mergeCell, dropID);
  BuffManager::GetInstance().UseBuff(BuffType::RAIN_CLOUD);
}

// A drop for another map waits in that map's mailbox, and its icon flies to the world map's button. A parcel names
// goods by their kind and count alone, so an overflow pile goes as the coins that it holds.
bool GameLevelEvent::DropToLevel(const DropEntityData& dropEntityData) {
  const DropEntityData& drop = dropEntityData;
  if (drop.dropPlaceType != DropPlaceType::TO_SPECIFIC_LEVEL || drop.toLevelId == levelId || drop.toLevelId < 1) {
    return false;
  }
  const int wrap = drop.bubbleId >= 1 ? drop.bubbleId : kMailBubble;
  if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
    if (!IsOverflowPile(drop.dropItemType, drop.tableId)) {
      mail->SendMailBySprite(drop.toLevelId, drop.tableId, drop.dropItemType, drop.productCount,
                             MailPostData::GetMailBundleID(), wrap);
    } else if (const int64_t currency = PileCurrency(drop.tableId); currency > 0 && drop.variable >= 1) {
      mail->SendMailBySprite(drop.toLevelId, static_cast<int>(currency), currency,
                             drop.variable * std::max(drop.productCount, 1), MailPostData::GetMailBundleID(), wrap);
    } else {
      Logger::LogError(Logger::StrConcat("an overflow pile without an amount is not sent on: ", drop.tableId));
    }
  }
  Notify(MSG_UI_FLY_ITEM, drop.tableId, drop.dropItemType, 1, nullptr, drop.sourcePosition, "btn_WorldMap/icon", 1.0f);
  TellWhereItGoes(drop, levelId);
  return true;
}

std::optional<Cell> GameLevelEvent::OnFindCell(const DropEntityData& dropEntityData, Cell size) {
  const DropPlace place = _dropPlaceSearch->SearchPlaceVector2Int(dropEntityData, size);
  return place.found ? std::optional<Cell>(place.cell) : std::nullopt;
}

bool GameLevelEvent::OnDropArticleCellCheck(int sourceSpriteId, int articleId, Cell coordinate, int placeType) {
  const Cell size(TryParseInt(TableDatas::GetDataArticle(articleId, "SizeWidth").value_or("")).value_or(1),
                  TryParseInt(TableDatas::GetDataArticle(articleId, "SizeHeight").value_or("")).value_or(1));
  DropEntityData entity(sourceSpriteId, -1, coordinate, -1, -1);
  entity.tableId = 0;
  entity.DropState(static_cast<DropPlaceType>(placeType), ARTICLE_STATE_STANDARD);
  return _dropPlaceSearch->SearchPlaceVector2Int(entity, size).found;
}

// False only when every rolled entry is an ordinary article that finds no room.
bool GameLevelEvent::OnDropCellCheck(int dropId, Cell coordinate, int sourceSpriteId) {
  const TryDropData roll = OnStartTryDrop(dropId);
  if (roll.dataList.empty()) return true;
  bool result = false;
  for (const DropEntityData& entry : roll.dataList) {
    if (entry.dropItemType != GAMEOBJECT_SPRITE_ARTICLE) {
      result = true;
    } else if (entry.tableId < 1 || entry.articleState == ARTICLE_STATE_BUBBLE) {
      result = true;
    } else if (OnDropArticleCellCheck(sourceSpriteId, entry.tableId, coordinate,
                                      static_cast<int>(entry.dropPlaceType))) {
      return true;
    }
  }
  return result;
}

// A carried article goes beside others of its kind where it can, and else to the nearest free place.
void GameLevelEvent::OnTransportPosition(int tableId, Cell size, Vec3 worldPos, const Action<bool, Cell>& callBack) {
  // What is carried to its kind comes down where the player sees it, where the search allows.
  const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
  std::optional<Cell> found = ClusterSearch::SearchInSight(*treasureMediator, tableId, size, sight.get());
  if (found) {
    Logger::LogWarning(Logger::StrConcat("1111:", *found));
  } else {
    found = PlaceSearch::SearchEmptyInSight(*treasureMediator, MapTransfer::ConvertWorldToCell(worldPos), size,
                                            sight.get());
  }
  if (callBack) callBack(found.has_value(), found.value_or(Cell(0)));
}

void GameLevelEvent::OnSearchEmptyCell(Cell coordinate, Cell size, const Action<bool, Cell>& callBack) {
  const std::optional<Cell> found = PlaceSearch::SearchEmpty(*treasureMediator, coordinate, size);
  if (callBack) callBack(found.has_value(), found.value_or(Cell(0)));
}

}  // namespace fern
