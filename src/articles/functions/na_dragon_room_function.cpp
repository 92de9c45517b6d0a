/*
 * Rests creatures in a home one after another, paying what each still owes from a pool of seconds.
 * Two records work together: the action relations tell who is in and ready, the storage links tell
 * who belongs here and in what order. ReadyCA files the link and sets the debt, Sleep spends the
 * pool on the front of the queue, and SleepDone reports the end and unbinds, which comes back
 * through UnBindCA. Each coming and going rebuilds sortedList and tells the tree whether anyone is
 * resting. The static methods work from the homeland's saved records instead, to date a reminder.
 */
#include "articles/functions/na_dragon_room_function.h"

#include <algorithm>
#include <exception>

#include "account/notifications/notification_body.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/relations/storage_relation_proxy.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/states/game_control.h"
#include "core/time/date_time.h"
#include "core/time/time_helper.h"
#include "hud/core/progress_args.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/messages.h"
#include "merge/normal_article.h"
#include "pass/warnet_passavant.h"
#include "persistence/levels/level_cache_manager.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSleep = STORAGE_ID_TYPE_SLEEP;
// Outside this state the homeland's clock stands still, so GetAllSleepDoneDate has to take off the
// time since the last exit itself.
constexpr int kHomelandState = 3;

AIActionRelationProxy* Relations() { return GameServer::GetInstance().aiRelationProxy.Get(); }

// ReadyCA uses the result as the share taken off a rest: 0.2 turns 600 seconds into 480, and the 0
// given without a pass leaves all 600.
float PassCreatureBuff(float value) {
  const auto& pass = GameServer::GetInstance().warnetPassavant;
  return pass ? pass->CreatureBuff(value) : 0.0f;
}

}  // namespace

void NADragonRoomFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<NormalArticle*>(&sprite));
  owner->AddAccelerateItem(*this);
  isForceCompleteAll = false;
  forceCompleteCount = 0;
  fastForwardTime = 0;
  pastTime = 0;
  // Counted down by IsArchiveLoadingDone, so it has to start afresh with each Init.
  waitFrame = MAX_FRAME_WAIT_TO_ARCHIVE;
  owner->GetBTBase()->UpdateParameter(BTConstant::EnableSleep, true);
  owner->GetBTBase()->UpdateParameter(BTConstant::SleepLoadDone, false);
}

CharacterSprite* NADragonRoomFunction::Creature(int id) const {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite<CharacterSprite>(id).Get() : nullptr;
}

// The front of this queue is the creature that rests now; the others wait behind it. Without the
// proxy or an owner the queue is empty, which callers take as nobody resting.
std::vector<int> NADragonRoomFunction::RestingQueue() const {
  std::vector<int> queue;
  if (const auto& links = GameServer::GetInstance().storageRelationProxy; links && owner) {
    links->GetRelationSprite(kSleep, owner->SpriteID(), queue);
  }
  return queue;
}

// A linked creature need not be here yet: after a load the link can exist before the creature has
// come back in. No relation at all also gives false.
bool NADragonRoomFunction::IsReady(int creatureId) const {
  AIActionRelationProxy* relations = Relations();
  if (!relations || !owner) return false;
  for (const RelationItem& item : relations->Relations(owner->SpriteID(), ARTICLE_FUNCTION_SLEEP)) {
    if (item.SpriteId == creatureId) return item.State == RelationState::READY;
  }
  return false;
}

// Counts from the action relations, not from the links, so a creature that is linked but has not
// come in does not add to it.
int NADragonRoomFunction::RestingCount() const {
  AIActionRelationProxy* relations = Relations();
  return relations && owner ? relations->DoingCount(owner->SpriteID(), ARTICLE_FUNCTION_SLEEP) : 0;
}

// Every unbind comes straight back as UnBindCA, so walk a copy.
void NADragonRoomFunction::Interrupt() {
  AIActionRelationProxy* relations = Relations();
  if (!relations || !owner) return;
  const std::vector<RelationItem> items = relations->GetMissionRelation(owner->SpriteID(), ARTICLE_FUNCTION_SLEEP);
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, item->SpriteId, CHARACTER_FUNCTION_SLEEP, owner->SpriteID(),
           ARTICLE_FUNCTION_SLEEP);
  }
}

// Runs when a creature has come in. The link, and with it the debt, is set up only for a creature
// that has none yet; one already linked goes on with the rest in its record.
void NADragonRoomFunction::ReadyCA(int id) {
  CharacterSprite* creature = Creature(id);
  if (!creature) {
    Logger::LogError("ready时角色为空");
    return;
  }
  std::vector<int> linked;
  const auto& links = GameServer::GetInstance().storageRelationProxy;
  if (links && !links->GetRelationSprite(kSleep, id, linked)) {
    // LevelID is called back with the level and stores it in levelID, which the next line files
    // with the link. Asked later, the link would carry the value from before.
    Notify(MSG_LEVEL_CUR_LEVEL, Action<int>(this, &NADragonRoomFunction::LevelID));
    links->AddRelation(kSleep, id, owner->SpriteID(), levelID);
    const float rest = static_cast<float>(owner->TableData().DargonResetTime);
    const float full = rest * (1 - PassCreatureBuff(rest));
    // The links are gone after a restart, but the creature's record keeps the rest it still owes: it sleeps that
    // out, and does not begin a whole rest again.
    float& owed = creature->CharacterData->NeedSleepTime;
    // The debt never exceeds one whole rest. With full at 480, an owed 100 stays 100, an owed 600
    // becomes 480, and 0 starts a new rest of 480.
    owed = owed > 0 ? std::min(owed, full) : full;
  }
  // The first creature in starts with a clean slate. OnUpdate fills pastTime in an empty home as
  // well, and without this reset the newcomer would be paid for hours in which nobody rested.
  if (RestingCount() == 1) {
    isForceCompleteAll = false;
    forceCompleteCount = 0;
    fastForwardTime = 0;
    pastTime = 0;
    const TableRow row("table_article", owner->TableID());
    owner->AddEffect(row.Text("BerestingEffect"), row.Text("BerestingEffectLocation"));
  }
  AfterChange();
}

void NADragonRoomFunction::UnBindCA(int id) {
  // The effect belongs to the home, not to one creature, so it stays until the last one has left.
  if (RestingCount() == 0) owner->RemoveEffect(TableRow("table_article", owner->TableID()).Text("BerestingEffect"));
  if (!Creature(id)) {
    Logger::LogError("龙屋UnBindCA对象是空");
  } else if (const auto& links = GameServer::GetInstance().storageRelationProxy) {
    links->RemoveRelationBySprite(kSleep, owner->SpriteID(), id);
  }
  AfterChange();
}

// Must follow every change of the relations: SleepDone and the advert read sortedList, and the
// tree reads HasDragonSleep.
void NADragonRoomFunction::AfterChange() {
  FilterAndSort();
  owner->GetBTBase()->UpdateParameter(BTConstant::HasDragonSleep, RestingCount() > 0);
}

// Works in a fixed order: a paid finish ends everything and returns, then advert seconds join the
// pool, then the pool is spent, and last the advert's free finishes are handed out.
void NADragonRoomFunction::Sleep() {
  AIActionRelationProxy* relations = Relations();
  if (!relations || !owner) return;
  if (isForceCompleteAll) {
    const std::vector<RelationItem> items = relations->GetMissionRelation(owner->SpriteID(), ARTICLE_FUNCTION_SLEEP);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      if (item->State == RelationState::READY) SleepDone(item->SpriteId, true);
    }
    isForceCompleteAll = false;
    return;
  }
  // Moved into the pool once and zeroed, or the same advert would pay again on the next tick.
  if (fastForwardTime > 0) {
    pastTime += fastForwardTime;
    fastForwardTime = 0;
  }
  // Seconds left over from one creature go to the next. With 50 in the pool and debts of 30 and
  // 40, the first is done, 20 remain, and the second still owes 20.
  while (pastTime > 0) {
    // Read anew each round, because the unbind in SleepDone takes the finished creature out of the
    // links. The loop relies on that to move on to the next one.
    const std::vector<int> queue = RestingQueue();
    // When the front creature is not in yet, the pool is kept for it and nobody behind it is
    // served first.
    if (queue.empty() || !IsReady(queue.front())) break;
    CharacterSprite* creature = Creature(queue.front());
    if (!creature) {
      Logger::LogError("龙屋：角色为空");
      break;
    }
    float& left = creature->CharacterData->NeedSleepTime;
    // A pool that exactly equals the debt counts as enough and ends the rest in this tick.
    if (pastTime < left) {
      left -= pastTime;
      pastTime = 0;
      ShowSleepDragonTime(queue.front(), static_cast<int>(left), ReleaseDragonPrice());
      break;
    }
    pastTime -= left;
    left = 0;
    SleepDone(queue.front(), false);
  }
  if (forceCompleteCount > 0) {
    // A copy, since each SleepDone unbinds and so rebuilds sortedList while the loop runs. The
    // count is capped at the creatures present: 5 granted with 3 resting ends 3.
    const std::vector<int> chosen(sortedList.begin(),
                                  sortedList.begin() + std::min<size_t>(forceCompleteCount, sortedList.size()));
    for (const int creature : chosen) SleepDone(creature, false);
    forceCompleteCount = 0;
  }
}

// Both price columns are divisors, seconds per unit of price, and one that is not positive adds
// nothing. With 90 seconds left at 60, the first creature costs 1 (1.5 cut down); two more
// waiting, at a rest of 600 and a divisor of 100, add 600 * 2 / 100 = 12, so 13 in all.
int NADragonRoomFunction::ReleaseDragonPrice() const {
  const NormalArticleTableData& row = owner->TableData();
  int price = 0;
  for (const int id : RestingQueue()) {
    if (!IsReady(id)) continue;
    const CharacterSprite* first = Creature(id);
    if (first && first->CharacterData->NeedSleepTime > 0 && row.DargonSleepPrice > 0) {
      price = static_cast<int>(first->CharacterData->NeedSleepTime / static_cast<float>(row.DargonSleepPrice));
    }
    // Only the first ready creature is priced by its remaining time; those behind it count as
    // whole rests below.
    break;
  }
  const int count = RestingCount();
  if (count >= 2 && row.DragonWaitSleepPrice > 0) price += row.DargonResetTime * (count - 1) / row.DragonWaitSleepPrice;
  return price;
}

// Progress goes out first, while the creature is still bound, then the unbind, then the news that
// it has slept. paid is only passed on to the listeners of that last message.
void NADragonRoomFunction::SleepDone(int creatureId, bool paid) {
  ProgressArgs progress;
  progress.progress = 1;
  progress.price = -1;
  // Has to be read before the unbind below, which rebuilds the list and may leave another creature
  // in front.
  if (!sortedList.empty()) {
    if (const CharacterSprite* first = Creature(sortedList.front()))
      progress.userData_1 = std::to_string(first->TableID());
  }
  const int room = owner->SpriteID();
  Notify(MSG_SPRITE_TASK_PROGRESS, creatureId, CHARACTER_FUNCTION_SLEEP, room, ARTICLE_FUNCTION_SLEEP, progress,
         FunctionResultType::Done, Action<std::string>(this, &NADragonRoomFunction::CompleteRightNow));
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, creatureId, CHARACTER_FUNCTION_SLEEP, room, ARTICLE_FUNCTION_SLEEP);
  Notify(MSG_CS_SLEEP_DONE, creatureId, room, paid);
}

void NADragonRoomFunction::ShowSleepDragonTime(int creatureId, int secondsLeft, int price) {
  const int total = owner->TableData().DargonResetTime;
  ProgressArgs progress(total - secondsLeft, total, price);
  // With a total of 600 and 150 seconds left this is 450 / 600 = 0.75. A total below 1 shows 0
  // rather than dividing by it.
  progress.progress = total < 1 ? 0.0f : static_cast<float>(progress.currentNum) / static_cast<float>(total);
  if (!sortedList.empty()) {
    if (const CharacterSprite* first = Creature(sortedList.front()))
      progress.userData_1 = std::to_string(first->TableID());
  }
  Notify(MSG_SPRITE_TASK_PROGRESS, creatureId, CHARACTER_FUNCTION_SLEEP, owner->SpriteID(), ARTICLE_FUNCTION_SLEEP,
         progress, FunctionResultType::Doing, Action<std::string>(this, &NADragonRoomFunction::CompleteRightNow));
}

// A missing creature sorts after one that is there, so that the order is strict.
void NADragonRoomFunction::FilterAndSort() {
  // Cleared before the checks, so that missing relations leave an empty list and not the old one.
  sortedList.clear();
  AIActionRelationProxy* relations = Relations();
  if (!relations || !owner) return;
  struct Key {
    int id;
    int order;
    bool present;
    int level;
    int tableId;
  };
  std::vector<Key> keys;
  for (const RelationItem& item : relations->Relations(owner->SpriteID(), ARTICLE_FUNCTION_SLEEP)) {
    if (item.State != RelationState::READY) continue;
    const CharacterSprite* creature = Creature(item.SpriteId);
    keys.push_back({item.SpriteId, static_cast<int>(keys.size()), creature != nullptr,
                    creature ? creature->TableData->CreatureLevel : 0, creature ? creature->TableID() : 0});
  }
  // Higher level first, then higher table id, then the order of the relations, which settles ties
  // because this sort is not stable. Level 5 of table 20, level 7 of table 10 and level 5 of table
  // 30 come out as 7/10, 5/30, 5/20.
  std::ranges::sort(keys, [](const Key& a, const Key& b) {
    if (a.present != b.present) return a.present;
    if (a.level != b.level) return a.level > b.level;
    if (a.tableId != b.tableId) return a.tableId > b.tableId;
    return a.order < b.order;
  });
  for (const Key& key : keys) sortedList.push_back(key.id);
}

// Only leaves orders in the fields; the next Sleep carries them out.
void NADragonRoomFunction::CompleteRightNow(std::string para) {
  if (para == "Ad") {
    if (const AdTableData* ad = AdSystem::GetInstance().GetAdTableData(advertisementTableID)) {
      forceCompleteCount = static_cast<int>(ad->EffectNum_1);
      fastForwardTime = ad->EffectNum_2;
    }
    // Returns even when the advert has no row, so that an advert never falls through to ending
    // every rest.
    return;
  }
  isForceCompleteAll = true;
  BIEventHelper::SendInterfaceClickEvent(BI::Interface_Click::回复工人体力界面);
}

// Pays debts from the queue as Sleep does, but only in the records: 500 seconds against debts of
// 200 and 400 leave 0 and 100. A ready creature at 0 is finished by the next Sleep that has
// seconds to spend.
bool NADragonRoomFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  float seconds = static_cast<float>(elapseTime);
  for (const int id : RestingQueue()) {
    CharacterSprite* creature = Creature(id);
    if (!creature) {
      Logger::LogError("龙屋：角色为空");
      // A missing creature is passed over and takes none of the seconds.
      continue;
    }
    float& left = creature->CharacterData->NeedSleepTime;
    if (seconds < left) {
      left -= seconds;
      break;
    }
    seconds -= left;
    left = 0;
  }
  return false;
}

bool NADragonRoomFunction::CanEnterToSleep() const {
  return owner && owner->IsValidHandle("Sleep") && owner->CanRunningBT();
}

bool NADragonRoomFunction::IsArchiveLoadingDone() {
  const std::vector<int> queue = RestingQueue();
  if (queue.empty()) return true;
  // Counts calls, not seconds. From 3, the first two calls can still answer false; the third
  // reaches 0 and ends the wait even for creatures that have not come.
  --waitFrame;
  for (auto id = queue.rbegin(); id != queue.rend(); ++id) {
    if (IsReady(*id)) continue;
    if (waitFrame > 0) return false;
    Logger::LogError("龙屋恢复存档时：持久化对应的龙没有主动来到龙屋");
    Logger::LogError("执行保护机制：在龙屋上删掉该龙");
  }
  return true;
}

DateTime NADragonRoomFunction::GetAllSleepDoneDate() {
  // Taken outside the try, since the failure path returns it too.
  const DateTime now = DateTime::UtcNow();
  try {
    const GameServer& server = GameServer::GetInstance();
    int64_t toGo = 0;
    if (server.levelPersist && server.levelPersist->homelandLoaded() && server.storageRelationProxy && server.player) {
      const Ptr<LevelPersistentController> homeland = server.levelPersist->homeland();
      // Total rest owed per home, keyed by the home's storage id. Creatures of one home rest in
      // turn, so their debts add up.
      OrderedMap<int64_t, float> rooms;
      for (const Ptr<BaseSpriteData>& record : homeland->data->spriteArchiveData->SpriteDataList()) {
        const auto* creature = dynamic_cast<const CharacterSpriteData*>(record.Get());
        if (!creature) continue;
        std::vector<int64_t> linked;
        server.storageRelationProxy->GetRelationStorageByStorageId(kSleep, creature->StorageSpriteID, linked);
        // A creature without a link is in no home and its debt is left out; one with several links
        // loses them all and is not counted either.
        if (linked.size() == 1) {
          rooms.Set(linked.front(), rooms.GetOr(linked.front()) + creature->NeedSleepTime);
        } else if (linked.size() > 1) {
          Logger::LogError("与龙关联的持久化龙屋不唯一，清掉所有关联! 数量是：", linked.size());
          server.storageRelationProxy->RemoveAllRelationByStorageId(creature->StorageSpriteID, kSleep);
        }
      }
      // Homes run side by side, so the slowest decides: 100 + 200 in one and 250 in another give
      // 300.
      for (const auto& [room, total] : rooms) toGo = std::max(toGo, static_cast<int64_t>(total));
      const int64_t lastExit = homeland->data->lastExitTimestamp;
      const int64_t nowSeconds = TimeHelper::GetTimeStamp(false);
      // Saved debts are as old as the last exit while the player is elsewhere: 300 owed and 120
      // seconds gone leave 180, and never less than 0. An exit time of 0 or in the future is
      // ignored.
      if (GameControl::GetCurrentStateId() != kHomelandState && lastExit > 0 && lastExit < nowSeconds) {
        toGo = std::max<int64_t>(0, toGo - (nowSeconds - lastExit));
      }
    }
    return now.AddSeconds(static_cast<double>(toGo));
  } catch (const std::exception& e) {
    Logger::LogError("获取睡觉完成的时间异常:", e.what());
    Logger::LogCrash("获取睡觉完成的时间异常:", e.what());
    return now;
  }
}

void NADragonRoomFunction::SleepDoneTime(NotificationBody& body) {
  Localization& texts = Localization::GetInstance();
  body.AddMsg(
      {texts.Format("推送所有人休息完成时标题"), texts.Format("推送所有人休息完成时描述"), GetAllSleepDoneDate()});
}

}  // namespace fern
