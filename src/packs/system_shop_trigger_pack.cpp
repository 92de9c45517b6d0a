/*
 * Decides whether a triggered pack may be offered, keeps the packs now showing and takes them away
 * when their time is up. The Can... and IsLimit... methods answer the questions beforehand;
 * ShowPackOnceTime_Common then puts the pack on show and TriggerPackOnceTime counts the offer
 * against its period, and the caller makes each of these calls. The state sits in the proxy's
 * saved record, while the countdowns exist only in memory and are rebuilt from the saved start
 * times by StartShowingPackCD.
 */
#include "packs/system_shop_trigger_pack.h"

#include <algorithm>

#include "activities/messages.h"
#include "base/parse.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"

namespace fern {
namespace {

int64_t Now() { return TimeHelper::GetTimeStamp(false); }

const UISystemShopTableData* Row(int systemShopId) {
  return UISystemShopControl::GetInstance().GetUISystemShopTableData(systemShopId);
}

}  // namespace

void PeriodTriggerLimitData::ListFields(FieldList& fields) {
  fields.Add("periodStartTimeStamp", periodStartTimeStamp);
  fields.Add("triggerTimes", triggerTimes);
}

void HeroicInstanceTriggerPackData::ChangelessCDData::ListFields(FieldList& fields) {
  fields.Add("StartTime_PeriodTrigger", StartTime_PeriodTrigger);
  fields.Add("FinishdOnePeriod", FinishdOnePeriod);
}

void HeroicInstanceTriggerPackData::ListFields(FieldList& fields) {
  fields.Add("ActivityTriggerList", ActivityTriggerList);
  fields.Add("PeriodTriggerLimitDataDic", PeriodTriggerLimitDataDic);
  fields.Add("ShowingPackDic", ShowingPackDic);
  fields.Add("StartTime_PeriodTrigger_ChangelessCD", StartTime_PeriodTrigger_ChangelessCD);
  fields.Add("PeriodTrigger_ChangelessCDDic", PeriodTrigger_ChangelessCDDic);
  fields.Add("MergeTimes_Of_AnyArticlesDic", MergeTimes_Of_AnyArticlesDic);
  // Read and written by this class alone among the shown pack logic; SystemShopData has a
  // dictionary of the same name, which the proxy uses for its own counts.
  fields.Add("TriggerPackLimitDataDic", TriggerPackLimitDataDic);
}

SystemShop_TriggerPack::SystemShop_TriggerPack(SystemShopProxy& proxy) : proxy(proxy) {}

// The countdown callbacks capture this object, so none may be left in the scheduler.
SystemShop_TriggerPack::~SystemShop_TriggerPack() { CancelCountdowns(); }

HeroicInstanceTriggerPackData& SystemShop_TriggerPack::Data() const {
  Ptr<HeroicInstanceTriggerPackData>& record = proxy.Data().HeroicInstanceTriggerPackData;
  // Creates the record when the proxy holds none, so callers never have to test for null.
  if (!record) record = Make<HeroicInstanceTriggerPackData>();
  return *record;
}

void SystemShop_TriggerPack::RegisterEvent() {
  subscriptions.Add(MSG_ACTIVITY_DELETE_DATA, {this, &SystemShop_TriggerPack::OnActivityClose});
}

void SystemShop_TriggerPack::UnregisterEvent() {
  subscriptions.Clear();
  CancelCountdowns();
}

// Whether a pack may be offered: no pack of its group shows, and neither it nor another of its group has used up the
// offers of its period.
bool SystemShop_TriggerPack::CanTriggerPackOrNot(int systemShopId) {
  const UISystemShopUserLayerData& layers = UISystemShopControl::GetInstance().UISystemShopUserLayerData();
  // The packs now showing are tested first, before the limits, because the limit test can restart
  // a period that has run out.
  for (const auto& [showing, since] : Data().ShowingPackDic)
    if (layers.CheckTriggerPackIDsBelong2OneGroup(systemShopId, showing)) return false;
  // A pack in no group, or alone in one, needs only its own test below. In a group of A and B, a B
  // that has used 1 of 1 offers blocks A too, until B's period is over.
  if (const std::vector<int>* group = layers.GetAllTriggerPackIDsFormTheGroup_byPackID(systemShopId);
      group && group->size() > 1) {
    for (const int member : *group)
      if (member != systemShopId && !CheckTriggerPeriodAndTriggerTimes(member)) return false;
  }
  return CheckTriggerPeriodAndTriggerTimes(systemShopId);
}

// Answers whether another offer fits and opens a new period when the old one is over. With a start
// of 10000, a period of 3600 and 2 times allowed, a count of 2 is refused at 13599; at 13600 the
// count becomes 0 and the answer is true. The new period begins at the moment of asking, not at
// the end of the old one. The caller must count the offer itself.
bool SystemShop_TriggerPack::PeriodTest(PeriodTriggerLimitData& limit, int period, int times) const {
  const int64_t now = Now();
  if (now < limit.periodStartTimeStamp + period) return limit.triggerTimes < times;
  limit.triggerTimes = 0;
  limit.periodStartTimeStamp = now;
  return true;
}

bool SystemShop_TriggerPack::CheckTriggerPeriodAndTriggerTimes(int systemShopId) {
  const Ptr<PeriodTriggerLimitData>* limit = Data().TriggerPackLimitDataDic.Find(systemShopId);
  // No record means that the pack has not been counted yet, or that OnActivityClose cleared it.
  if (!limit || !*limit) return true;
  const UISystemShopTableData* row = Row(systemShopId);
  if (!row) return false;
  return PeriodTest(**limit, row->TriggerLimit_Period, row->TriggerLimit_Times);
}

// The same test for a trigger instead of a pack, with its own dictionary and with the period and
// maximum from the trigger table.
bool SystemShop_TriggerPack::CanTriggerOrNot_Common(int triggerId) {
  const Ptr<PeriodTriggerLimitData>* limit = Data().PeriodTriggerLimitDataDic.Find(triggerId);
  if (!limit || !*limit) return true;
  const UISystemShopTriggerTableData* trigger =
      UISystemShopControl::GetInstance().GetUISystemShopTriggerTableData(triggerId);
  if (!trigger) return false;
  return PeriodTest(**limit, trigger->TriggerSpaceTime, trigger->MaxTriggerTimes);
}

// An activity trigger has no period: once listed, it stays refused for as long as the entry is
// there.
bool SystemShop_TriggerPack::CanTriggerOrNot_Activity(int triggerId) const {
  return std::ranges::find(Data().ActivityTriggerList, triggerId) == Data().ActivityTriggerList.end();
}

// True means that there is no room. A level holds at most three showing packs, and a pack shown on
// several levels needs room on each of them: with one pack on level 1 and three on level 2, a pack
// for both is refused. A pack without a row is refused as well.
bool SystemShop_TriggerPack::IsLimitByShowingCount_Common(int levelId, int systemShopId) const {
  if (GetShowingPackIds(levelId).size() > 2) return true;
  const UISystemShopTableData* row = Row(systemShopId);
  if (!row) return true;
  if (row->displayLevelIDs.size() < 2) return false;
  for (const int level : row->displayLevelIDs)
    if (level != levelId && GetShowingPackIds(level).size() > 2) return true;
  return false;
}

void SystemShop_TriggerPack::ShowPackOnceTime_Common(int systemShopId) {
  // A pack already showing gets a new start time, so its full time begins again.
  Data().ShowingPackDic.Set(systemShopId, Now());
  StartShowingPackCD();
}

void SystemShop_TriggerPack::TriggerPackOnceTime(int systemShopId) {
  Ptr<PeriodTriggerLimitData>& limit = Data().TriggerPackLimitDataDic.GetOrAdd(systemShopId);
  if (!limit) limit = Make<PeriodTriggerLimitData>();
  // A start of 0 marks a new record, so the first offer opens the period with a count of 1. After
  // PeriodTest has restarted a period the start is set and the count is 0, and the increment gives
  // the same 1.
  if (limit->periodStartTimeStamp != 0) {
    ++limit->triggerTimes;
  } else {
    limit->periodStartTimeStamp = Now();
    limit->triggerTimes = 1;
  }
  proxy.SaveData();
}

// Creates and saves the record when the trigger is first asked about. The reference points into
// the saved state, so a change made through it needs a SaveData of its own.
HeroicInstanceTriggerPackData::ChangelessCDData& SystemShop_TriggerPack::GetPeriodTriggerData(int triggerId) {
  Ptr<HeroicInstanceTriggerPackData::ChangelessCDData>& record =
      Data().PeriodTrigger_ChangelessCDDic.GetOrAdd(triggerId);
  if (!record) {
    record = Make<HeroicInstanceTriggerPackData::ChangelessCDData>();
    proxy.SaveData();
  }
  return *record;
}

void SystemShop_TriggerPack::SetFinishdOnePeriodValue(int triggerId, bool value) {
  Ptr<HeroicInstanceTriggerPackData::ChangelessCDData>& record =
      Data().PeriodTrigger_ChangelessCDDic.GetOrAdd(triggerId);
  if (!record) record = Make<HeroicInstanceTriggerPackData::ChangelessCDData>();
  record->FinishdOnePeriod = value;
  // Taking the mark away starts the next period now; setting it leaves the old start time in
  // place.
  if (!value) record->StartTime_PeriodTrigger = Now();
  proxy.SaveData();
}

int SystemShop_TriggerPack::GetMergeTimesOfAnyArticle(int triggerId) const {
  return Data().MergeTimes_Of_AnyArticlesDic.GetOr(triggerId, 0);
}

void SystemShop_TriggerPack::AddMergeTimesOfAnyArticle(int triggerId) {
  ++Data().MergeTimes_Of_AnyArticlesDic.GetOrAdd(triggerId);
}

void SystemShop_TriggerPack::TriggerOnceTime_MergeTimesOfAnyArticle(int triggerId) {
  // Removing the entry is the reset, since GetMergeTimesOfAnyArticle reads a missing one as 0.
  Data().MergeTimes_Of_AnyArticlesDic.Remove(triggerId);
}

std::vector<int> SystemShop_TriggerPack::GetShowingPackIds(int levelId) const {
  // Earliest first; equal times keep their order in the record.
  std::vector<std::pair<int64_t, int>> showing;
  int order = 0;
  // The position is stored beside the time so that sorting the pairs settles equal times. Packs 7,
  // 5 and 9 shown since 200, 100 and 100 give (200,0), (100,1), (100,2), which sort into 5, 9, 7.
  for (const auto& [id, since] : Data().ShowingPackDic) showing.emplace_back(since, order++);
  // The positions index this list, so it has to follow the same order as the loop above.
  std::vector<int> keys = Data().ShowingPackDic.Keys();
  std::ranges::sort(showing);
  std::vector<int> ids;
  for (const auto& [since, index] : showing) {
    const int id = keys[index];
    const UISystemShopTableData* row = Row(id);
    if (row && std::ranges::find(row->displayLevelIDs, levelId) != row->displayLevelIDs.end()) ids.push_back(id);
  }
  return ids;
}

void SystemShop_TriggerPack::CancelCountdowns() {
  for (const int id : m_schedulerIDs)
    if (id > 0) Scheduler::GetInstance().Unschedule(id);
  m_schedulerIDs.clear();
}

void SystemShop_TriggerPack::StartShowingPackCD() {
  // All countdowns are rebuilt together, so a pack that still runs does not get a second one.
  CancelCountdowns();
  const int64_t now = Now();
  std::vector<int> expired;
  for (const auto& [id, since] : Data().ShowingPackDic) {
    const UISystemShopTableData* row = Row(id);
    if (!row) continue;
    const int shown = row->EffectiveTime == -2 ? 1 : row->EffectiveTime;
    // A pack without a time limit stays in the record and needs no countdown; -2 counts as one
    // second.
    if (shown < 1) continue;
    // Shown since 1000 for 1800 seconds, a pack has 600 left at 2200. Time spent with the game
    // closed counts too, as only the saved start matters.
    const int64_t remaining = since + shown - now;
    if (remaining <= 0) {
      // Collected here and removed after the loop, because removing an entry would disturb the
      // walk over the same dictionary.
      expired.push_back(id);
      continue;
    }
    const int pack = id;
    m_schedulerIDs.push_back(Scheduler::GetInstance().Schedule(
        0, 1000, static_cast<int>(remaining), {this, [this, pack](int left) { CountdownCallback(pack, left); }},
        TimeType::LocalTimeIngorePause));
  }
  for (const int id : expired) Data().ShowingPackDic.Remove(id);
}

// Runs for each tick, including the last one with 0.
void SystemShop_TriggerPack::CountdownCallback(int systemShopId, int remaining) {
  Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TIMER, systemShopId, remaining);
  if (remaining != 0) return;
  // Taken out before the refresh message, so that a listener calling GetShowingPackIds no longer
  // finds it. After a purchase the entry may already be gone.
  Data().ShowingPackDic.Remove(systemShopId);
  Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_REFRESH, systemShopId);
}

// A timed pack leaves the map once bought; its countdown still runs out. One without time limit stays.
void SystemShop_TriggerPack::BuyTriggerPackOnceTime(int systemShopId) {
  const UISystemShopTableData* row = Row(systemShopId);
  if (!row) return;
  // A pack with neither a time limit nor a balloon needs nothing here.
  if (row->EffectiveTime >= 1) {
    Data().ShowingPackDic.Remove(systemShopId);
    Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_REFRESH, systemShopId);
  } else if (row->BalloonID >= 1) {
    Notify(MSG_UI_SYSTEMSHOP_NOTIFY_BUY_TRIGGERPACK_RELATED_BALLOON, systemShopId);
  }
}

// The next run of a deleted activity may trigger its packs again.
void SystemShop_TriggerPack::OnActivityClose(int activityId, int) {
  UISystemShopControl& control = UISystemShopControl::GetInstance();
  std::vector<int> cleared;
  for (const auto& [pack, limit] : Data().TriggerPackLimitDataDic) {
    const UISystemShopTableData* row = Row(pack);
    if (!row) continue;
    for (const std::string& text : row->triggerID_multiple) {
      const std::optional<int> triggerId = TryParseInt(text);
      // A trigger ID that is not a number is passed over and the pack's other triggers are still
      // tried.
      if (!triggerId) continue;
      const UISystemShopTriggerTableData* trigger = control.GetUISystemShopTriggerTableData(*triggerId);
      if (!trigger || trigger->subTriggerList.empty()) continue;
      // Only the first sub-trigger is compared; its first parameter holds the activity ID for this
      // trigger type.
      const UISystemShopTriggerTableData::SystemShopSubTrigger& first = trigger->subTriggerList.front();
      if (first.triggerType == UISystemShopTriggerTableData::TriggerType::HeroicInstanceActivity &&
          first.triggerParameter1 == activityId) {
        cleared.push_back(pack);
        // One matching trigger is enough, and stopping here keeps the pack from being listed
        // twice.
        break;
      }
    }
  }
  // Without its record the pack passes CheckTriggerPeriodAndTriggerTimes again at once, whatever
  // was left of its period. The removal waits until the walk over the dictionary has ended.
  for (const int pack : cleared) Data().TriggerPackLimitDataDic.Remove(pack);
  proxy.SaveData();
}

}  // namespace fern
