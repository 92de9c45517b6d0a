/*
 * Moves the player through the outposts' plans and keeps their level lists and prize slots. The
 * current plan lives both in the saved record and in a monitor per outpost; changes go through the
 * monitor, whose listener OnChange copies them to the record and tells the outside listeners.
 * Prize slots and replaced levels are worked on in dictionaries, which LoadArchived fills from the
 * records and SerializeRunTimeData writes back. The constructor must have built the monitors and
 * level lists before LoadArchived runs, since it writes into both.
 */
#include "outpost/outpost_proxy.h"

#include <algorithm>
#include <exception>

#include "account/notifications/notification_body.h"
#include "ads_analytics/ad_system.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/time_helper.h"
#include "outpost/messages.h"
#include "outpost/outpost_task_control.h"
#include "persistence/player.h"
#include "progression/level_control.h"
#include "progression/ui_levelfromdata.h"

namespace fern {
namespace {

constexpr int kAdvertRow = 209;
constexpr int kOutposts = 4;
constexpr size_t kPrizeSlots = 3;

int32_t NowSeconds() { return static_cast<int32_t>(TimeHelper::GetTimeStamp(false)); }

Ptr<OutpostTaskControl> TaskStore() { return PlayerHelper::outpostTask(); }

}  // namespace

OutpostProxy::OutpostProxy() {
  for (int k = 1; k <= kOutposts; ++k) {
    // The monitor carries k as its tag, which is how OnChange learns the outpost whose plan
    // changed.
    Ptr<SimplexMonitor<int>> monitor = Make<SimplexMonitor<int>>(0, k);
    monitor->AddChangeListener(Action<int, int>{this, &OutpostProxy::OnChange});
    planIdDict.Add(k, monitor);
  }
  InitLevelIds();
  AdId = BaseSetting(kAdvertRow);
}

// Takes off the listeners that the constructor put on, with the same object and method, so that
// the monitors no longer call into this proxy.
void OutpostProxy::Release() {
  for (const auto& [outpost, monitor] : planIdDict) {
    monitor->RemoveChangeListener(Action<int, int>{this, &OutpostProxy::OnChange});
  }
}

// ---- Life cycle

Ptr<OutpostChapterData> OutpostProxy::FirstCreateChapterData(int outpostId) {
  Ptr<OutpostChapterData> record = Make<OutpostChapterData>();
  record->chapterId = outpostId;
  record->step = 0;
  record->statu = 0;
  record->starNum = 0;
  // Plan ids are the outpost times 100 plus a running number from 1, so outpost 2 starts at 201.
  record->planId = outpostId * 100 + 1;
  record->IsEnteredOutpost = false;
  // A new outpost's prizes start in a cool-down.
  if (const OutPostPrizeTableData* prize = outpostPrizeTabData.GetOutpostPrizeData(outpostId, 0)) {
    // One reading of the clock serves the three prizes, so their cool-downs end together. With now
    // at 1000 and a ResetTime of 3600, each slot gets the stamp 4601 and the length 3600. Without
    // a prize row the record starts with no slots.
    const int32_t now = NowSeconds();
    for (const int award : {prize->Award_1, prize->Award_2, prize->Award_3}) {
      record->rewardDatas.push_back(Make<UIOutpostRewardData>(award, 1, now + prize->ResetTime + 1, prize->ResetTime));
    }
  }
  outpostData->Add(record);
  return record;
}

// Only the first outpost starts unlocked and entered; the others wait for CheckPlanIdChange to
// open them.
void OutpostProxy::FirstCreateData() {
  for (int k = 1; k <= kOutposts; ++k) FirstCreateChapterData(k);
  const Ptr<OutpostChapterData> first = ChapterData(1);
  first->IsEnteredOutpost = true;
  first->statu = 1;
}

void OutpostProxy::LoadArchived() {
  for (int k = 1; k <= kOutposts; ++k) {
    if (ChapterData(k)) continue;
    FirstCreateChapterData(k);
    // The previous outpost may have met the terms of its last plan before this record existed.
    // Checking it again now lets it unlock the new record, which was created locked. For k = 1
    // there is no outpost 0 and the call returns at once.
    CheckPlanIdChange(k - 1);
  }
  // The monitors start at 0, so they take the saved plans here, after the checks above have
  // settled them.
  for (int k = 1; k <= kOutposts; ++k) {
    if (const Ptr<OutpostChapterData> record = ChapterData(k)) planIdDict.At(k)->SetData(record->planId);
  }
  for (const Ptr<OutpostChapterData>& record : outpostData->allData()) SetParseData(record);
  // The constructor built the level lists from the tables, which hold the original levels. Each
  // saved replacement is put in at the original's position, so the order of the list stays.
  for (const auto& [outpost, replaced] : dic_replaceLeveids) {
    std::vector<int>* levels = outpostLevelIds.Find(outpost);
    if (!levels) continue;
    for (const auto& [from, to] : replaced) {
      if (auto at = std::ranges::find(*levels, from); at != levels->end()) *at = to;
    }
  }
}

// Fills the working dictionaries from one record. A record short of prize slots is topped up
// first, so that the copied list has them too.
void OutpostProxy::SetParseData(const Ptr<OutpostChapterData>& record) {
  if (record->rewardDatas.size() < kPrizeSlots) AddRewardData(*record);
  dic_rewardDatas.Set(record->chapterId,
                      std::vector<Ptr<UIOutpostRewardData>>(record->rewardDatas.begin(), record->rewardDatas.end()));
  OrderedMap<int, int> replaced;
  for (const auto& [from, to] : record->replaceLeveids) replaced.Set(from, to);
  dic_replaceLeveids.Set(record->chapterId, std::move(replaced));
}

// Keeps the slots that exist and appends cooling ones until there are three, each with the third
// award. A record with one slot gets two more; without a prize row it stays short and the case is
// logged.
void OutpostProxy::AddRewardData(OutpostChapterData& record) {
  const OutPostPrizeTableData* prize = outpostPrizeTabData.GetOutpostPrizeData(record.chapterId, 0);
  if (!prize) {
    Logger::LogCrash("item.rewardDatas is null, chapterId ", record.chapterId);
    return;
  }
  const int32_t now = NowSeconds();
  while (record.rewardDatas.size() < kPrizeSlots) {
    record.rewardDatas.push_back(
        Make<UIOutpostRewardData>(prize->Award_3, 1, now + prize->ResetTime + 1, prize->ResetTime));
  }
}

// The saved lists are emptied first because the dictionaries hold the full current content;
// appending to the old lists would double the prize slots with each save.
void OutpostProxy::SerializeRunTimeData() {
  for (const Ptr<OutpostChapterData>& record : outpostData->allData()) {
    record->rewardDatas.clear();
    record->replaceLeveids.Clear();
  }
  for (const auto& [outpost, slots] : dic_rewardDatas) {
    const Ptr<OutpostChapterData> record = ChapterData(outpost);
    if (!record) continue;
    for (const Ptr<UIOutpostRewardData>& slot : slots) record->rewardDatas.push_back(slot);
  }
  for (const auto& [outpost, replaced] : dic_replaceLeveids) {
    const Ptr<OutpostChapterData> record = ChapterData(outpost);
    if (!record) continue;
    for (const auto& [from, to] : replaced) record->replaceLeveids.Set(from, to);
  }
}

// ---- Plans

SimplexMonitor<int>* OutpostProxy::PlanId(int outpostId) const {
  const Ptr<SimplexMonitor<int>>* monitor = planIdDict.Find(outpostId);
  return monitor ? monitor->Get() : nullptr;
}

// An id without a monitor moves step by step to the nearest one: 0 becomes 1, and 7 goes down
// through 6 and 5 to 4. The loop ends because the constructor added monitors for 1 to 4. PlanId,
// by contrast, returns null for such an id.
int OutpostProxy::GetPlanId(int outpostId) const {
  while (!planIdDict.Contains(outpostId)) outpostId += outpostId > kOutposts ? -1 : 1;
  return planIdDict.At(outpostId)->Data();
}

// Counts unlocked outposts only up to the first locked one: with 1, 2 and 4 unlocked and 3 locked
// the answer is 2. The answer is at least 1.
int OutpostProxy::GetMaxUnlockOutpostId() const {
  int last = 1;
  for (const Ptr<OutpostChapterData>& record : outpostData->allData()) {
    if (record->statu == 0) break;
    last = record->chapterId;
  }
  return last;
}

// An outpost without a record counts as locked, which covers ids outside the slots.
bool OutpostProxy::IsOutpostLocked(int outpostId) const {
  const Ptr<OutpostChapterData> record = ChapterData(outpostId);
  return !record || record->statu == 0;
}

// Compares plan numbers across outposts. Once outpost 2 is unlocked at plan 201, every plan
// numbered below it has passed, such as 108, although outpost 1 itself stays on its last plan.
bool OutpostProxy::IsPlanPassed(int planId) const {
  for (int k = 1; k <= kOutposts; ++k) {
    if (!IsOutpostLocked(k) && GetPlanId(k) > planId) return true;
  }
  return false;
}

// A plan that has no table row needs 0 stars and so passes this test.
bool OutpostProxy::CurrentStarsIdEnough(const OutpostChapterData& record) const {
  int needed = 0;
  if (const Ptr<OutpostTaskControl> tasks = TaskStore()) {
    if (const UIOutpostTableData* plan = tasks->tabData.GetData(record.chapterId, record.planId)) {
      needed = plan->unlockStars;
    }
  }
  return GetCurrOutpostAllLevelStars(record.chapterId) >= needed;
}

// One call can pass several plans in a row when their tasks and stars are already there. The test
// looks at the record's current plan, so an outpost's plans pass strictly in order.
void OutpostProxy::CheckPlanIdChange(int outpostId) {
  const Ptr<OutpostChapterData> record = ChapterData(outpostId);
  if (!record) return;
  const Ptr<OutpostTaskControl> tasks = TaskStore();
  for (;;) {
    const bool tasksDone = !tasks || tasks->AllTaskCompleted(record->planId);
    if (!tasksDone || !CurrentStarsIdEnough(*record)) return;
    Notify(MSG_OUTPOST_ON_PLAN_COMPLTED, record->planId);
    // No row for the next number means this was the last plan: the next outpost unlocks if it has
    // a record, and this record keeps its last plan id.
    if (!tasks || !tasks->tabData.GetData(record->chapterId, record->planId + 1)) {
      if (const Ptr<OutpostChapterData> next = ChapterData(record->chapterId + 1)) next->statu = 1;
      return;
    }
    // Setting the monitor runs OnChange, which writes the new plan into the record. The loop
    // depends on that write, since its next round tests record->planId.
    planIdDict.At(record->chapterId)->SetData(record->planId + 1);
  }
}

// Adds up the stars of the levels of all the outpost's plans, including plans not yet reached. It
// reads the level ids from the tables, so replacements made by ReplaceLevel play no part. Without
// a player or level control the sum is 0.
int OutpostProxy::GetCurrOutpostAllLevelStars(int outpostId) const {
  const UIOutpostTabData plans;
  const std::vector<int>* planIds = plans.GetAllPlanIDs(outpostId);
  if (!planIds) return 0;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->levelControl) return 0;
  const UILevelfromdata forms;
  int stars = 0;
  for (const int plan : *planIds) {
    for (const int level : forms.GetAllLevelIDs(plan)) stars += player->levelControl->GetLevelStarNum(level);
  }
  return stars;
}

// Calls the listeners directly because the plans themselves have not changed.
void OutpostProxy::TriggerPlanNotification() {
  for (const auto& [outpost, monitor] : planIdDict) onModify(monitor->Data(), outpost);
}

void OutpostProxy::OnChange(int planId, int outpostId) {
  // The record is written before the listeners run, so a listener that reads it sees the new plan.
  if (const Ptr<OutpostChapterData> record = ChapterData(outpostId)) record->planId = planId;
  onModify(planId, outpostId);
}

// ---- Cutscene steps

int OutpostProxy::GetTargetStepId(int outpostId) const {
  const Ptr<OutpostChapterData> record = ChapterData(outpostId);
  const Ptr<OutpostTaskControl> tasks = TaskStore();
  if (!record || !tasks) return 0;
  const UIOutpostTableData* plan = tasks->tabData.GetData(outpostId, record->planId);
  return plan ? plan->storyLine : 0;
}

// True while the saved step lies behind the plan's story: at step 2 with a target of 3 there is
// something to play, at step 3 there is not.
bool OutpostProxy::HasTimelineStep(int outpostId) const {
  const Ptr<OutpostChapterData> record = ChapterData(outpostId);
  return record && record->step < GetTargetStepId(outpostId);
}

// Built from the cutscene step and not from the saved planId: outpost 2 at step 3 gives 203, and
// without a record 200.
int OutpostProxy::GetOutpostPlanId(int outpostId) const {
  const Ptr<OutpostChapterData> record = ChapterData(outpostId);
  return outpostId * 100 + (record ? record->step : 0);
}

TaskList* OutpostProxy::GetCurrOutpostTask() const {
  const Ptr<OutpostChapterData> record = currChapterData();
  const Ptr<OutpostTaskControl> tasks = TaskStore();
  if (!record || !tasks) return nullptr;
  return tasks->GetTaskModel(record->planId);
}

// ---- Level lists and replaced levels

void OutpostProxy::InitLevelIds() {
  const UIOutpostTabData plans;
  const UILevelfromdata forms;
  for (int k = 1; k <= kOutposts; ++k) {
    std::vector<int>& levels = outpostLevelIds.Add(k, {});
    const std::vector<int>* planIds = plans.GetAllPlanIDs(k);
    if (!planIds) continue;
    for (const int plan : *planIds) {
      for (const int level : forms.GetAllLevelIDs(plan)) {
        // A level whose LockedId is "-1" is left out, except for the start level, which is kept
        // whatever its LockedId says.
        if (level == LevelControl::startLevelID || TableRow("table_level", level).Text("LockedId") != "-1") {
          levels.push_back(level);
        }
      }
    }
  }
}

// An unknown outpost gets a shared empty list, so callers can walk the result without a test.
const std::vector<int>& OutpostProxy::GetLevelIds(int outpostId) const {
  static const std::vector<int> none;
  const std::vector<int>* levels = outpostLevelIds.Find(outpostId);
  return levels ? *levels : none;
}

bool OutpostProxy::IsHasLevelID(int outpostId, int levelId) const {
  return std::ranges::find(GetLevelIds(outpostId), levelId) != GetLevelIds(outpostId).end();
}

int OutpostProxy::GetOutpostId(int levelId) const {
  for (const auto& [outpost, levels] : outpostLevelIds) {
    // A replaced level is no longer in the list, so its id is first turned into its replacement.
    // If 20 gave way to 25, asking for 20 looks for 25 and still finds the outpost.
    if (const OrderedMap<int, int>* replaced = dic_replaceLeveids.Find(outpost)) {
      if (const int* to = replaced->Find(levelId)) levelId = *to;
    }
    if (std::ranges::find(levels, levelId) != levels.end()) return outpost;
  }
  return -1;
}

bool OutpostProxy::ReplaceLevel(int outpostId, int replacedId, int replacementId) {
  OrderedMap<int, int>& replaced = dic_replaceLeveids.GetOrAdd(outpostId);
  // A level is replaced once; a second call for the same one returns false and the first
  // replacement stands.
  if (replaced.Contains(replacedId)) return false;
  replaced.Add(replacedId, replacementId);
  std::vector<int>* levels = outpostLevelIds.Find(outpostId);
  if (!levels) return false;
  auto at = std::ranges::find(*levels, replacedId);
  if (at == levels->end()) return false;
  *at = replacementId;
  return true;
}

// Walks the list from its end and takes the first level that is both unlocked and of FlowType 1.
// It therefore relies on the list's order, not on the largest id. If no level fits, the record's
// FinalCompleteLevelId is the answer.
int OutpostProxy::GetMaxLevelId(int outpostId) const {
  if (outpostId < 1 || outpostId > 5) return 0;
  const Ptr<OutpostChapterData> record = ChapterData(outpostId);
  if (!record) return 0;
  const std::vector<int>* levels = outpostLevelIds.Find(outpostId);
  if (!levels) return record->FinalCompleteLevelId;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->levelControl) {
    for (auto level = levels->rbegin(); level != levels->rend(); ++level) {
      if (!player->levelControl->UnlockLogic().IsLevelUnlocked(*level)) continue;
      if (TableRow("table_level", *level).Int("FlowType", 0) == 1) return *level;
    }
  }
  return record->FinalCompleteLevelId;
}

// ---- Prize slots

std::vector<Ptr<UIOutpostRewardData>>* OutpostProxy::RewardDatas(int outpostId) {
  return dic_rewardDatas.Find(outpostId);
}

// True when no slot is ready to claim, which includes an outpost that has no slots.
bool OutpostProxy::JudgeRewardAllReceived(int outpostId) const {
  const std::vector<Ptr<UIOutpostRewardData>>* slots = dic_rewardDatas.Find(outpostId);
  if (!slots) return true;
  return std::ranges::none_of(*slots, [](const Ptr<UIOutpostRewardData>& slot) { return slot->stuta == 0; });
}

// The slot whose cool-down ends first, or -1 if none has a stamp above 0. Stamps of 0, 500 and 300
// give index 2; of equal stamps the earlier slot wins.
int OutpostProxy::GetMinTimerRewardIndex(int outpostId) const {
  const std::vector<Ptr<UIOutpostRewardData>>* slots = dic_rewardDatas.Find(outpostId);
  if (!slots) return -1;
  int best = -1;
  for (int i = 0; i < static_cast<int>(slots->size()); ++i) {
    const int64_t stamp = (*slots)[i]->timerStamp;
    if (stamp <= 0) continue;
    if (best < 0 || stamp < (*slots)[best]->timerStamp) best = i;
  }
  return best;
}

// The first slot alone decides: an ad is on offer while that slot is cooling down.
bool OutpostProxy::OutpostRewardAdIsReady(int outpostId) const {
  const std::vector<Ptr<UIOutpostRewardData>>* slots = dic_rewardDatas.Find(outpostId);
  return slots && !slots->empty() && slots->front()->stuta == 1;
}

void OutpostProxy::PlayOutpostAd(int outpostId) {
  // The callback gets only the ad's id, so the outpost is noted here, before the ad starts.
  playAdOutpostId = outpostId;
  AdSystem::GetInstance().PlayAd(AdId, {this, &OutpostProxy::PlayAdCallBack});
}

void OutpostProxy::PlayAdCallBack(int adId, bool success) {
  // Taking the outpost also clears it, whether the ad succeeded or not, so a repeated callback
  // finds -1 and cannot shorten the wait twice.
  const int outpost = std::exchange(playAdOutpostId, -1);
  if (adId != AdId || !success || outpost == -1) return;
  const Ptr<OutpostChapterData> record = ChapterData(outpost);
  std::vector<Ptr<UIOutpostRewardData>>* slots = dic_rewardDatas.Find(outpost);
  if (!record || !slots) return;
  const OutPostPrizeData prizes;
  const OutPostPrizeTableData* prize = prizes.GetOutpostPrizeData(outpost, record->starNum);
  if (!prize) return;
  // One ad brings every slot's end forward by the row's Advertisement seconds: with 300, a stamp
  // of 5000 becomes 4700.
  for (const Ptr<UIOutpostRewardData>& slot : *slots) {
    slot->timerStamp = slot->timerStamp - static_cast<int64_t>(prize->Advertisement);
  }
}

// Adds one message to the body in every outcome, timed for the end of the first slot's cool-down.
// If the outpost is locked or that slot is not cooling, or if an error is caught, the time is the
// present.
NotificationBody& OutpostProxy::RewardCompleteTime(NotificationBody& body, int outpostId, const char* failure) const {
  NotificationMessage message;
  message.dateTime = DateTime::UtcNow();
  try {
    message.title = Localize("推送营地奖励倒计时结束时标题");
    message.message = Localize("推送营地奖励倒计时结束时描述");
    const Ptr<OutpostChapterData> record = ChapterData(outpostId);
    const std::vector<Ptr<UIOutpostRewardData>>* slots = dic_rewardDatas.Find(outpostId);
    if (record && record->statu == 1 && slots && !slots->empty() && slots->front()->stuta == 1 &&
        slots->front()->timerStamp != 0) {
      // The stamp is in seconds and the date wants milliseconds; the 64-bit stamp leaves room for
      // the product.
      message.dateTime = DateTime::FromMilliseconds(slots->front()->timerStamp * 1000);
    }
  } catch (const std::exception& error) {
    message.dateTime = DateTime::UtcNow();
    Logger::LogCrash(error.what(), failure);
  }
  body.AddMsg(message);
  return body;
}

NotificationBody& OutpostProxy::GetRewardCompleteTime_1(NotificationBody& body) const {
  return RewardCompleteTime(body, 1, "   :   前哨奖励1倒计时结束的推送");
}

NotificationBody& OutpostProxy::GetRewardCompleteTime_2(NotificationBody& body) const {
  return RewardCompleteTime(body, 2, "   :   前哨奖励2倒计时结束的推送");
}

}  // namespace fern
