/*
 * Turns rolled drop entries into what the player receives: articles, creatures and bubbles are
 * announced as sprite records, while currencies, score, healing and food are paid or broadcast
 * without a sprite. The handlers that take a drop entry first offer it to DropToLevel, and stop
 * there if it was sent to another map. Articles then pass through DropEntitToCreate, which may
 * place them inside an existing sprite, and otherwise get a record and a queue of birth
 * animations. Both bubble overloads end in DropBubble. The rain reports share the member biParas,
 * so it is cleared before each use.
 */
#include "activities/messages.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "articles/relations/storage_relation_proxy.h"
#include "base/lists.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/states/game_control.h"
#include "heroes/pets/feed_system.h"
#include "heroes/summon/summon_proxy.h"
#include "hud/messages.h"
#include "level/bubble_item.h"
#include "level/game_level_event.h"
#include "level/level_reward_handle.h"
#include "level/messages.h"
#include "map/camera/camera_controller.h"
#include "map/global_grid.h"
#include "map/healing/treat_logic.h"
#include "merge/articles/article_body_inner_child.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/drop_logic.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/orders/food_oper.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/save_soon.h"
#include "progression/messages.h"
#include "specials/bubbles/bubble_item_data.h"
#include "specials/carried_reward.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "ui/messages.h"

namespace fern {

using namespace GameConstants;
using Ani = SpriteSequenceAniItem::AniTypeEnum;

namespace {

// Used when a drop names no bubble of its own, that is, when its bubbleId is below 1.
constexpr int kDefaultBubble = 1;

// Sources whose articles owe their born drop, which they pay once their birth is over.
constexpr int64_t kBornDropSources[] = {SPRITE_SOURCE_MERGE, SPRITE_SOURCE_TREASURE, SPRITE_SOURCE_BIG_BUBBLE_OPEN,
                                        SPRITE_SOURCE_HUD_REAP, SPRITE_SOURCE_LOP};
// The figures that a drop pays into the player's coins. Those in the second list also show their gain over the cell
// where the drop lands.
constexpr int64_t kPaidFigures[] = {1000, 1001, 1002, 1005, 1009, 1012, 1013, 1014, 1015, 1024, 1028, 1031};
// Each figure here is also in kPaidFigures. A drop of 1002 is paid and counted over its cell,
// while 1000 is paid without that count.
constexpr int64_t kFiguresCountedOnTheMap[] = {1002, 1012, 1013, 1014, 1015, 1024, 1028, 1031};

// An absent table value and an empty one count the same, so a caller may dereference the text once
// this has returned true.
bool IsSet(MaybeText text) { return text && !text->empty(); }

}  // namespace

// The order matters: a drop for another map leaves before anything is reported or created, and
// rain is reported before DropEntitToCreate, so an article that ends up inside another sprite is
// still counted.
void GameLevelEvent::OnDropArticleEvent(int mergeId, const DropEntityData& dropEntityData, bool isFromMerge) {
  if (DropToLevel(dropEntityData)) return;
  if (dropEntityData.sourceType == SPRITE_SOURCE_WEATHER_RAIN) {
    biParas.Clear();
    biParas.Add("Rain_output", ToText(dropEntityData.tableId));
    Notify(MSG_BI_EVENT, "Weather", biParas);
  }
  if (!DropEntitToCreate(dropEntityData)) return;
  const Ptr<NormalArticleData> record = DropEntityToArticleData(dropEntityData);
  const Ptr<SpriteSequenceAniData> animation = DropEntityToAniData(dropEntityData);
  // The merge flag is tested before the source type, so a merged article goes out with its mergeId
  // even if its source is a level reward. Other level rewards are handed to levelRewardHandle, and
  // no create message is sent from here.
  if (isFromMerge) {
    Notify(MSG_CREATE_SPRITE_MERGE, record, mergeId, animation);
  } else if (dropEntityData.sourceType == SPRITE_SOURCE_LEVEL_REWARD) {
    levelRewardHandle->AddSprite(record, animation);
  } else {
    Notify(MSG_CREATE_SPRITE, record, animation);
  }
}

// Some drops go into another sprite rather than onto the map.
bool GameLevelEvent::DropEntitToCreate(const DropEntityData& dropEntityData) {
  // True means that the caller still has to create an article. False means that the drop has been
  // dealt with here, and it is also the answer when the host or collector is not found, so such a
  // drop does not fall back to the map. INNER and BODY look up the host by sourceSpriteId, COLLECT
  // by targetCharacterId.
  const DropEntityData& drop = dropEntityData;
  switch (drop.dropPlaceType) {
    case DropPlaceType::INNER:
    case DropPlaceType::BODY: {
      const Ptr<NormalArticle> host = spriteMgr->GetSprite<NormalArticle>(drop.sourceSpriteId);
      if (host && host->articleBodyInnerChild) {
        if (drop.dropPlaceType == DropPlaceType::INNER) {
          host->articleBodyInnerChild->SetInnerArticle(drop.tableId, drop.sourceType);
        } else {
          host->articleBodyInnerChild->SetBodyArticle(drop.tableId, drop.sourceType);
        }
      }
      return false;
    }
    case DropPlaceType::COLLECT:
      if (const Ptr<CharacterSprite> collector = spriteMgr->GetSprite<CharacterSprite>(drop.targetCharacterId)) {
        collector->SetCollectData(drop.tableId);
      }
      return false;
    default: return true;
  }
}

// A record that comes with the drop, such as one out of a bubble, keeps its own state, its life span included.
Ptr<NormalArticleData> GameLevelEvent::DropEntityToArticleData(const DropEntityData& dropEntityData) {
  const DropEntityData& drop = dropEntityData;
  Ptr<NormalArticleData> record = drop.normalArticleData;
  // Remembered before the record is filled, because the pointer is set on both paths afterwards.
  // The amount, the death countdown and the born drop flag are taken from the drop only for a new
  // record; a carried one keeps what it has.
  const bool isNew = !record;
  if (isNew) {
    record = Make<NormalArticleData>();
    record->coin = drop.variable;
    record->treasureCost = drop.variable;
    record->bubbleBigId = drop.bubbleBigId;
    // Decided from the drop's own source, before the task rule below may replace the record's
    // sourceType. An article let out of a treasure that was a task reward therefore still owes its
    // born drop.
    record->HasBornDropDetection = Contains(kBornDropSources, drop.sourceType);
    record->deadByLimitTime = static_cast<float>(drop.deathCountDown);
  }
  // State, table data and source are written on new and carried records alike. SetDataValue is
  // told through isNew which of the two it has.
  record->articleStateType = drop.articleState;
  record->SetDataValue(drop.tableId, drop.createPosition, isNew);
  record->sourceType = drop.sourceType;
  // What a task's reward lets out when it is tapped or opened, a gift box's coins and gem, is the task's reward too.
  if (isNew && (drop.sourceType == SPRITE_SOURCE_CLICK_DROP || drop.sourceType == SPRITE_SOURCE_TREASURE)) {
    // The source is inherited through the record, so it passes down a chain: a box from a task
    // lets out a second box marked as task reward, and what that one lets out is marked too. If
    // the source sprite is gone or its record is not an article's, the drop's own source stays.
    const Ptr<BaseSprite> source = drop.sourceSpriteId > 0 ? spriteMgr->GetSprite(drop.sourceSpriteId) : nullptr;
    const Ptr<NormalArticleData> from = source ? source->Record().As<NormalArticleData>() : nullptr;
    if (from && from->sourceType == SPRITE_SOURCE_TASK_RECEIVE_DROP) record->sourceType = from->sourceType;
  }
  return record;
}

// Builds the birth queue in a fixed order: effect, sound, then the motions that the source type
// asks for. Each part is optional, so the queue may come back empty.
Ptr<SpriteSequenceAniData> GameLevelEvent::DropEntityToAniData(const DropEntityData& dropEntityData) {
  const DropEntityData& drop = dropEntityData;
  const Ptr<SpriteSequenceAniData> animation = Make<SpriteSequenceAniData>();
  const MaybeText effect = TableDatas::GetDataArticle(drop.tableId, "BornEffect");
  if (IsSet(effect)) {
    animation->Enqueue(
        {.Type = Ani::One_Shot_Sprite_Effect,
         .StrParam1 = std::string(*effect),
         .StrParam2 = std::string(TableDatas::GetDataArticle(drop.tableId, "BornEffectLocation").value_or(""))});
  }
  const MaybeText sound = TableDatas::GetDataArticle(
      drop.tableId, drop.sourceType == SPRITE_SOURCE_LEVEL_REWARD ? "PopUpSound" : "AppearSound");
  if (IsSet(sound)) animation->Enqueue({.Type = Ani::One_Shot_Sound, .StrParam1 = std::string(*sound)});
  if (TableDatas::HasArticleBornAniID(drop.sourceType)) {
    // Only a value that parses to 1 switches a motion on; a blank or malformed one counts as off.
    // The flags are independent, so one source can queue several motions.
    const auto flag = [&](std::string_view column) {
      return TryParseInt(TableDatas::GetArticleBornAni(drop.sourceType, column).value_or("")) == 1;
    };
    if (flag("IsZoomIn")) animation->Enqueue({.Type = Ani::Borning_ZoomIn});
    if (flag("IsZoomInOut")) animation->Enqueue({.Type = Ani::Borning_ZoomInOut});
    if (flag("IsMove")) {
      // sourcePosition is a cell and has to be converted, while createPosition is already a world
      // position. The offset shifts the start of the flight only.
      animation->Enqueue({.Type = Ani::Borning_MoveTo,
                          .PosParam1 = GlobalGrid::ConvertCellToWorld(drop.sourcePosition) + drop.offset,
                          .PosParam2 = drop.createPosition});
    }
    if (flag("IsShake")) animation->Enqueue({.Type = Ani::Borning_Shake});
  }
  return animation;
}

// Figures that never stand on the map: currencies, score, healing and the rest.
void GameLevelEvent::OnDropIllusoryEvent(const DropEntityData& dropEntityData) {
  const DropEntityData& drop = dropEntityData;
  if (DropToLevel(drop)) return;
  const Cell cell = GlobalGrid::ConvertWorldToCell(drop.createPosition);
  // Worked out at each call rather than once, and a zero vector when there is no camera
  // controller.
  const auto screen = [&] { return cameraController ? cameraController->GetScreenPosition(cell) : Vec3(0); };
  // The blocks below are separate tests, not a chain, so one kind may pass through several of
  // them. A drop of five of figure 1002 animates the coins, adds 5 to them and then sends the HUD
  // message for 5 at the cell.
  const int64_t kind = drop.dropItemType;

  if (kind == GAMEOBJECT_FIGURE_HEAL) treatLogic->Treat(drop.productCount, cell);
  if (kind == GAMEOBJECT_FIGURE_SCORE) {
    // Stays -1 unless the score came from a tap on an article that still exists.
    int sourceArticle = -1;
    if (drop.sourceType == SPRITE_SOURCE_CLICK_DROP) {
      if (const Ptr<NormalArticle> clicked = spriteMgr->GetSprite<NormalArticle>(drop.sourceSpriteId)) {
        sourceArticle = clicked->TableData().ArticleID;
      }
    }
    Notify(MSG_SCORE_ADDED, drop.productCount, sourceArticle, cell, static_cast<uint8_t>(SCORE_ADD_BY_DROP));
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kind, drop.productCount, screen(), nullptr);
  }
  // The general path stands in for source types that have no entry in the dictionary.
  BI::ObtainPath path = BI::ObtainPath::掉落;
  if (const BI::ObtainPath* mapped = SOURCE_TYPE_TO_BI_OPERATION_PATH_DIC.Find(drop.sourceType)) path = *mapped;
  if (Contains(kPaidFigures, kind)) {
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kind, drop.productCount, screen(), nullptr);
    CoinHelper::OperationNumber(kind, drop.productCount, MonitorOperation::Plus, path, false);
  }
  if (Contains(kFiguresCountedOnTheMap, kind)) {
    Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, kind, drop.productCount, -1, cell);
  }
  if (kind == GAMEOBJECT_ORDER_MATERIAL) {
    // The gain is announced wherever the material goes; only the icon's flight depends on the
    // place being the order backpack.
    Notify(MSG_ORDER_OPER_FOOD, drop.tableId, drop.productCount, FoodOper::GAIN);
    if (drop.dropPlaceType == DropPlaceType::ORDER_BACKPACK) {
      Notify(MSG_UI_FLY_ITEM, drop.tableId, kind, 1, nullptr, drop.sourcePosition, "btn_Order/icon", 1.0f);
    }
  }
  if (kind == GAMEOBJECT_FIGURE_FEED_FOOD) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    if (player && player->feedSystem) player->feedSystem->AddFood();
    SaveSoon();  // the pets' food is kept as the wallet's currencies are
    if (drop.dropPlaceType == DropPlaceType::FEED_BAG_BTN) {
      Notify(MSG_UI_FLY_ITEM, drop.tableId, kind, 1, nullptr, drop.sourcePosition,
             "UIFeedBtnView/Panel/Anchor/IntroduceBtn", 0.5f);
    }
  }
  if (Activity_Score_Hash.Contains(kind) && drop.activityBuffId > 0 && drop.activityId > 0) {
    Notify(MSG_ACTIVITY_ADD_NEW_SCORE, drop.activityBuffId, drop.activityId, drop.productCount, cell, screen());
    Notify(MSG_ACTIVITY_GET_SCORE, drop.activityId, drop.productCount, cell, screen());
  }
  if (kind == GAMEOBJECT_FIGURE_ACTIVITY_SCORE_SUPER_MINE) {
    Notify(MSG_ACTIVITY_ADD_ORDER_SCORE, drop.activityId, drop.productCount, cell, screen());
  }
  if (kind == GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_SCORE_ICE_DIAMOND) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    // This figure is paid straight through the player's coin proxy with a fixed obtain path; the
    // path looked up above is not used for it.
    if (player && player->coin) {
      player->coin->OperationCoin(kind, drop.productCount, MonitorOperation::Plus, BI::ObtainPath::新家园_解锁云,
                                  false);
    }
  }
  // Sent for every kind that gets this far, whether or not a block above acted on it.
  Notify(MSG_DROP_ILLUSORY, drop, cell, screen());
}

void GameLevelEvent::OnDropMonsterEvent(const DropEntityData& dropEntityData) {
  const DropEntityData& drop = dropEntityData;
  if (DropToLevel(drop)) return;
  const Ptr<SpriteSequenceAniData> animation = Make<SpriteSequenceAniData>();
  const Vec3 from = GlobalGrid::ConvertCellToWorld(drop.sourcePosition);
  if (drop.sourceType == SPRITE_SOURCE_MERGE) {
    // msgData holds different types for different sources: text with the merge id here, a list for
    // a summoner below. The pointer form of any_cast gives null on another type, so the delay is
    // then skipped and the creature simply moves out from the source cell.
    if (const std::string* merged = std::any_cast<std::string>(&drop.msgData)) {
      const int id = ParseInt(*merged);
      const std::string delay(TableDatas::GetDataMerge(id, "MergeDelay").value_or(""));
      // With a delay of "0.5" the queue is the effect at the source cell, Hide for that delay,
      // then the move. A blank or zero delay leaves the move alone.
      if (TryParseFloat(delay).value_or(0) > 0) {
        animation->Enqueue({.Type = Ani::One_Shot_World_Effect,
                            .PosParam1 = from,
                            .StrParam1 = std::string(TableDatas::GetDataMerge(id, "MergeDelayEffect").value_or(""))});
        animation->Enqueue({.Type = Ani::Hide, .StrParam1 = delay});
      }
    }
    animation->Enqueue({.Type = Ani::Borning_MoveTo, .PosParam1 = from, .PosParam2 = drop.createPosition});
  }
  const MaybeText bornSound = TableDatas::GetDataCreature(drop.tableId, "BornSound");
  if (IsSet(bornSound)) animation->Enqueue({.Type = Ani::One_Shot_Sound, .StrParam1 = std::string(*bornSound)});

  const Ptr<CharacterSpriteData> record = Make<CharacterSpriteData>();
  record->SetDataValue(drop.tableId, drop.createPosition, true);
  record->SourceType = drop.sourceType;
  Notify(MSG_CREATE_SPRITE, record, animation);

  if (drop.sourceType == SPRITE_SOURCE_SUMMONER) {
    if (const auto* summoned = std::any_cast<std::vector<std::any>>(&drop.msgData); summoned && !summoned->empty()) {
      // The first element must hold an int: this form of any_cast throws std::bad_any_cast for any
      // other type.
      const int storageId = std::any_cast<int>(summoned->front());
      const GameServer& server = GameServer::GetInstance();
      if (server.storageRelationProxy) {
        server.storageRelationProxy->RemoveAllRelationByStorageId(storageId, STORAGE_ID_TYPE_SLEEP);
      }
      if (server.player && server.player->summonProxy) {
        server.player->summonProxy->Summoner(record->ID, storageId, HomeLandLevelID, record->StorageSpriteID, levelId);
      }
    }
  }
  // Only sources listed in the dictionary are reported to analytics; other creatures appear
  // without a report.
  if (const std::string* source = BI_SPRITE_SOURCE_DIC.Find(drop.sourceType)) {
    Notify(MSG_BI_EVENT, "worker",
           {{"worker_id", ToText(drop.tableId)},
            {"worker_name", std::string(TableDatas::GetDataCreature(drop.tableId, "Name").value_or(""))},
            {"amount", "1"},
            {"source", *source},
            {"position", ToText(GameControl::GetCurrentStateId())}});
  }
}

// A bubble whose content is rolled now.
void GameLevelEvent::OnDropBubble(int bubbleId, int dropId, Vec3 position) {
  const Cell cell = GlobalGrid::ConvertWorldToCell(position);
  const DropInputDropData request(-1, SPRITE_SOURCE_BUBBLE, cell, -1, -1, dropId);
  std::vector<BubbleItem> items;
  for (const DropEntityData& entry : dropLogic->TryDrop(levelId, request).dataList) {
    // The kind goes with it: a figure has no table id of its own to find it by.
    items.push_back({.tableId = entry.tableId,
                     .count = entry.productCount,
                     .itemType = entry.dropItemType,
                     .articleState = entry.articleState,
                     .bubbleBigId = entry.bubbleBigId});
  }
  // Going through the item list overload gives rolled entries the same type lookup and pile check
  // as items named by a caller.
  OnDropBubbleEvent(bubbleId, items, position);
}

void GameLevelEvent::OnDropBubbleEvent(int bubbleId, std::vector<BubbleItem> itemList, Vec3 position) {
  // A bubble has a single source type, that of the last item kept. It stays 0 when nothing is
  // kept.
  int64_t source = 0;
  std::vector<Ptr<BubbleItemData>> kept;
  bool leftOut = false;
  for (const BubbleItem& item : itemList) {
    int64_t kind = item.itemType;
    int tableId = item.tableId;
    if (tableId >= 1) {
      // For an id of 1 or more the table's type replaces the kind that the caller gave. An id
      // below 1 skips the lookup, and the given kind stands.
      const std::optional<int64_t> type = TryParseLong(TableDatas::GetDataSprite(tableId, "Type").value_or(""));
      // A currency named by its figure number, as a mail or a check-in day names it, is held by its kind alone.
      const bool figure = kind >= GAMEOBJECT_FIGURE_GOLD && kind <= GAMEOBJECT_FIGURE_LIMIT;
      if (!type && !figure) {
        Logger::LogError(Logger::StrConcat("sprite id:", tableId, " is null"));
        continue;
      }
      if (type) {
        kind = *type;
      } else {
        tableId = 0;
      }
    }
    // A bubble's item has no amount of its own: a pile that came this way would stand with nothing to pay.
    if (IsOverflowPile(kind, tableId)) {
      Logger::LogError(Logger::StrConcat("an overflow pile without an amount is left out of bubble ", bubbleId));
      leftOut = true;
      continue;
    }
    const Ptr<BubbleItemData> data = Make<BubbleItemData>();
    // The last argument is the amount, which the overload for a rolled drop fills from
    // drop.variable; -1 stands here because these items carry none.
    data->SetData(kind, tableId, item.count, item.articleState, item.bubbleBigId, -1);
    data->ToLevelId = item.toLevelId;
    source = item.sourceType;
    kept.push_back(data);
  }
  // Stops an empty bubble only when a pile was left out. A list that was empty from the start
  // still makes a bubble.
  if (leftOut && kept.empty()) return;
  DropBubble(bubbleId, source, kept, position);
}

// A rolled drop that goes into a bubble: the bubble carries the drop's record whole. A drop of the rain is reported
// to analytics first.
void GameLevelEvent::OnDropBubbleEvent(const DropEntityData& dropEntityData) {
  // No type lookup or pile check is made here, since the drop brings its own kind and its amount
  // in variable.
  const DropEntityData& drop = dropEntityData;
  if (DropToLevel(drop)) return;
  if (drop.sourceType == SPRITE_SOURCE_WEATHER_RAIN) {
    biParas.Clear();
    biParas.Add("Rain_output", ToText(drop.tableId));
    Notify(MSG_BI_EVENT, "Weather", biParas);
  }
  const Ptr<BubbleItemData> item = Make<BubbleItemData>();
  item->SetData(drop.dropItemType, drop.tableId, drop.productCount, drop.articleState, drop.bubbleBigId, drop.variable);
  // Both are values that DropEntityToArticleData reads from a drop, so they travel with the item.
  // The record may be null for a drop that had none.
  item->ArticleData = drop.normalArticleData;
  item->DeathCountDown = drop.deathCountDown;
  // A bubbleId of 4 is used as it is; 0 or -1 becomes kDefaultBubble.
  DropBubble(drop.bubbleId >= 1 ? drop.bubbleId : kDefaultBubble, drop.sourceType, {item}, drop.createPosition);
}

// Items and source are set before the message goes out, so that its receivers get a finished
// record. The null in the message means that a bubble has no birth queue.
void GameLevelEvent::DropBubble(int bubbleId, int64_t sourceType, const std::vector<Ptr<BubbleItemData>>& dataList,
                                Vec3 position) {
  const Ptr<BubbleSpriteData> record = Make<BubbleSpriteData>();
  record->SetDataValue(bubbleId, position, true);
  for (const Ptr<BubbleItemData>& item : dataList) record->AddData(item);
  record->SourceType = sourceType;
  Notify(MSG_CREATE_SPRITE, record, nullptr);
}

}  // namespace fern
