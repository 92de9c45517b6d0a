/*
 * Keeps the stamina of the activity maps as one saved record per activity and works on the single
 * record that EntryActivity binds. Monitor mirrors the bound stamina, and each change goes through
 * SetMonitor, which starts or stops the recovery countdown, writes the record and tells the
 * listeners. Unbound records have no timer: CalculateWorkerPhysical works out from their stamps
 * what they regained. A second timer clears the purchase counts of all records at midnight.
 * LoadArchived must have its data before anything else here runs, and ExitActivity leaves the
 * stamp in place so that the time away still counts.
 */
#include "activitylevel/activity_worker_physical_control.h"

#include <algorithm>
#include <limits>

#include "activities/activity_config.h"
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activitylevel/messages.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/workerphysical_data_table.h"
#include "base/format.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/rewarded_score_system.h"
#include "core/score/score_system_control.h"
#include "core/score/score_system_data.h"
#include "core/time/date_time.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "shop/worker_physical_shop_control.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr int64_t kFigure = GameConstants::GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE;
constexpr int kPeriodRow = 422;
constexpr int kAdvertRow = 423;
constexpr int kAdAwardWithoutRow = 30;

int64_t Now() { return TimeHelper::GetTimeStamp(false); }

// The firings of a countdown of so many seconds: at least one, since a count of 0 would never end.
int CountOf(int64_t seconds) {
  // A time already past, such as -5, becomes 1 and fires once; the upper bound keeps the narrowing
  // to int from overflowing.
  return static_cast<int>(std::clamp<int64_t>(seconds, 1, std::numeric_limits<int>::max()));
}

// The stamina that a new record starts with, and its limit: the current new-homeland level's.
int StartingStamina() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Without a player, a score system or a level row the answer is 0, and a record opened then has
  // 0 as its limit too, until PhysicalUpLimit sets another.
  if (!player || !player->scoreSystem) return 0;
  const Ptr<ScoreSystem_TableData> row = player->scoreSystem->scoreSystem_HeroicInstance->GetTableDataByHeroicLevel();
  return row ? row->activityPhysical : 0;
}

}  // namespace

void ActivityWorkerPhysicalData::ListFields(FieldList& fields) {
  fields.Add("activityWorkerPhysical", activityWorkerPhysical);
  fields.Add("activityWorkerPhysicalUpperLimit", activityWorkerPhysicalUpperLimit);
  fields.Add("lastTimekeepingStamp", lastTimekeepingStamp);
  fields.Add("todayBuyTimes", todayBuyTimes);
  fields.Add("todayPayTimes", todayPayTimes);
}

void AllActivityWorkerPhysicalData::ListFields(FieldList& fields) {
  fields.Add("dic_activityWorkerPhysicalData", dic_activityWorkerPhysicalData);
  fields.Add("todayFinishTime", todayFinishTime);
}

ActivityWorkerPhysicalControl::ActivityWorkerPhysicalControl()
    : AdId(BaseSetting(kAdvertRow)),
      _defaultreplyWorkerPhysicalTimer(BaseSetting(kPeriodRow)),
      tableData(std::make_unique<WorkerphysicalData_Table>()),
      payTableData(std::make_unique<WorkerphysicalData_Table_Pay>()) {
  // CalculateWorkerPhysical divides the time away by this period, so zero would be a division by
  // zero there.
  if (_defaultreplyWorkerPhysicalTimer <= 0) BaseConfig(kPeriodRow).Refuse("Parameter1", "a positive number");
}

ActivityWorkerPhysicalControl::~ActivityWorkerPhysicalControl() = default;

// The counts are cleared only when the stored midnight has passed, so a restart on the same day
// keeps them. A new save holds 0 there and counts as passed. That test must come before
// RefreshDayTime, which overwrites the stored midnight, and the countdown comes last because its
// length is taken from the new one.
void ActivityWorkerPhysicalControl::LoadArchived() {
  CalculateWorkerPhysical();
  if (Now() >= data->todayFinishTime) ResetDailyCounts();
  RefreshDayTime();
  StartDayTimeCountDown();
}

void ActivityWorkerPhysicalControl::RegisterEvent() {
  subscriptions.Add(MSG_ACTIVITY_CHANGE_STATE, {this, &ActivityWorkerPhysicalControl::OnActivityOpen});
  subscriptions.Add(MSG_ACTIVITY_DELETE_DATA, {this, &ActivityWorkerPhysicalControl::OnActivityClose});
  subscriptions.Add(MSG_HEROIC_INSTANCE_PHYSICAL_UPPER_LIMIT, {this, &ActivityWorkerPhysicalControl::PhysicalUpLimit});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_NOTIFY_ACTIVITY_PHYSICAL_NOT_ENOUGH,
                    {this, &ActivityWorkerPhysicalControl::PhysicalNotEnough});
}

// Both timers call back into this object, so they are stopped together with the subscriptions.
void ActivityWorkerPhysicalControl::UnregisterEvent() {
  subscriptions.Clear();
  fixedTime.Stop();
  dayTime.Stop();
}

// Nothing is kept without a bound record: an add would be lost at the next entry, so it is refused like a spend. Only
// what was done is reported.
bool ActivityWorkerPhysicalControl::ActivityWorkerPhysicalOperation(int num, MonitorOperation operation,
                                                                    BI::ObtainPath path) {
  // A change of zero succeeds even without a bound record, and sends no message.
  if (num == 0) return true;
  const bool spending = operation == MonitorOperation::Minus;
  bool accepted = false;
  if (currentActivityData) {
    const auto [result, ok] = PlayerDataHelper::GetOperator(operation)(Monitor, num);
    // The operator works on Monitor without changing it, and its result is stored only when it
    // reports success and the operation is an add or a spend.
    accepted = ok && (operation == MonitorOperation::Plus || operation == MonitorOperation::Minus);
    if (accepted) SetMonitor(result);
  }
  // Only a refused spend is shown to the player; a refused add just returns false.
  if (spending && !accepted) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("体力不足提示"));
    Notify(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH_ACTIVITY);
  }
  // The balance is read after SetMonitor has written the record, so spending 5 of 20 reports -5
  // with a balance of 15.
  if (accepted) Notify(MSG_BI_EVENT_CURRENCY, kFigure, spending ? -num : num, path, _WorkerPhysical());
  return accepted;
}

void ActivityWorkerPhysicalControl::SetMonitor(int value) {
  // Monitor has to be set before the handler runs, since the handler saves Monitor into the
  // record.
  Monitor = value;
  OnActivityWorkerPhysicalValueChanged(value);
}

void ActivityWorkerPhysicalControl::OnActivityWorkerPhysicalValueChanged(int value) {
  if (!currentActivityData) return;
  if (value < currentActivityData->activityWorkerPhysicalUpperLimit) {
    // A stamp that is already running is kept, or each spend would push the next point back. With
    // a limit of 20, going from 20 to 15 sets the stamp, and going on to 12 leaves it alone.
    if (currentActivityData->lastTimekeepingStamp == 0) RefreshFixedTime();
    if (!isFixesCountDowning) StartFixedTimeCountDown();
  } else {
    isFixesCountDowning = false;
    // At or above the limit there is no period, and the cleared stamp makes the next drop below it
    // begin a whole new one.
    currentActivityData->lastTimekeepingStamp = 0;
    fixedTime.Stop();
  }
  currentActivityData->activityWorkerPhysical = Monitor;
  // Listeners are told last, so one that asks for _WorkerPhysical gets the new value.
  _onActivityWorkerPhysicalNotify(kFigure, value);
}

// The running period starts now.
void ActivityWorkerPhysicalControl::RefreshFixedTime() { currentActivityData->lastTimekeepingStamp = Now(); }

// A count of n fires at once and then once a second, so the point comes back on the last of them, n - 1 seconds on.
void ActivityWorkerPhysicalControl::StartFixedTimeCountDown() {
  // The count takes off what has already run: with a period of 120, a stamp of 1000 and a clock of
  // 1050, 70 seconds are left. An overdue period gives zero or less, which CountOf turns into one
  // firing.
  const int64_t left = _defaultreplyWorkerPhysicalTimer + currentActivityData->lastTimekeepingStamp - Now();
  fixedTime.Start(0, 1000, CountOf(left), {this, &ActivityWorkerPhysicalControl::UpdateFixedTime});
  isFixesCountDowning = true;
}

// Only the last firing, with nothing left, gives the point. The flag and the stamp are cleared
// before SetMonitor, so that the handler sees no countdown and starts the next period itself while
// the stamina is still below its limit: with a limit of 20, 18 becomes 19 and counts on, while 19
// becomes 20 and stops.
void ActivityWorkerPhysicalControl::UpdateFixedTime(int left) {
  if (left != 0) return;
  isFixesCountDowning = false;
  if (!currentActivityData) return;
  currentActivityData->activityWorkerPhysical += 1;
  currentActivityData->lastTimekeepingStamp = 0;
  SetMonitor(currentActivityData->activityWorkerPhysical);
}

// The remainder of the time away stays in the running period. The bound record's live value follows, with its timer
// set again from the moved stamp, or the next spend would write the old value over what was regained.
void ActivityWorkerPhysicalControl::CalculateWorkerPhysical() {
  const int64_t now = Now();
  for (auto& [id, record] : data->dic_activityWorkerPhysicalData) {
    // This also protects stamina above the limit: at 25 of 20 the cap below would be -5 and would
    // take points away.
    if (record->activityWorkerPhysical >= record->activityWorkerPhysicalUpperLimit) continue;
    int k = static_cast<int>((now - record->lastTimekeepingStamp) / _defaultreplyWorkerPhysicalTimer);
    // A device clock that was set back gives zero or a negative number here, and the record stays
    // as it is.
    if (k < 1) continue;
    // With a period of 100, a stamp of 1000 and a clock of 1250, k is 2: stamina 5 of 10 becomes 7
    // and the stamp 1200, with 50 seconds already run. At 9 of 10 the cap makes k 1.
    k = std::min(k, record->activityWorkerPhysicalUpperLimit - record->activityWorkerPhysical);
    record->lastTimekeepingStamp += int64_t{k} * _defaultreplyWorkerPhysicalTimer;
    record->activityWorkerPhysical += k;
  }
  if (!currentActivityData) return;
  // The flag must be down before SetMonitor, or the handler would take the countdown as running
  // and start none from the moved stamp.
  fixedTime.Stop();
  isFixesCountDowning = false;
  SetMonitor(currentActivityData->activityWorkerPhysical);
}

// Every record is brought up to date first, so the one bound below already holds what it regained.
// The ids are set even when nothing is bound, as on a map without stamina prices.
void ActivityWorkerPhysicalControl::EntryActivity() {
  CalculateWorkerPhysical();
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  currentActivityId = info ? info->Id : -1;
  currentLevelId = info ? info->LevelId : -1;
  if (tableData->ContainsActivityLevelId(currentLevelId)) {
    currentActivityData = data->dic_activityWorkerPhysicalData.GetOr(currentActivityId);
  }
  if (!currentActivityData) return;
  // Monitor still holds the value of the record bound before. When it differs, SetMonitor does
  // everything, timer and listeners included; when it is equal, only the timer has to be started,
  // and the listeners hear nothing.
  if (Monitor != currentActivityData->activityWorkerPhysical) {
    SetMonitor(currentActivityData->activityWorkerPhysical);
    return;
  }
  if (Monitor < currentActivityData->activityWorkerPhysicalUpperLimit) {
    if (currentActivityData->lastTimekeepingStamp == 0) RefreshFixedTime();
    if (!isFixesCountDowning) StartFixedTimeCountDown();
  }
}

// The ids stay set, so a product can still be looked up by level after the record is dropped.
void ActivityWorkerPhysicalControl::ExitActivity() {
  fixedTime.Stop();
  isFixesCountDowning = false;
  currentActivityData = nullptr;
}

int ActivityWorkerPhysicalControl::_WorkerPhysical() const {
  return currentActivityData ? currentActivityData->activityWorkerPhysical : 0;
}

int ActivityWorkerPhysicalControl::_WorkerPhysicalUpperLimit() const {
  return currentActivityData ? currentActivityData->activityWorkerPhysicalUpperLimit : 0;
}

int64_t ActivityWorkerPhysicalControl::_LastTimerKeepingStamp() const {
  return currentActivityData ? currentActivityData->lastTimekeepingStamp : 0;
}

void ActivityWorkerPhysicalControl::OnActivityOpen(int activityId, ActivityState state) {
  if (state != ActivityState::START) return;
  const std::optional<int> levelId = TryParseInt(TableRow("table_activity", activityId).Text("LevelId"));
  if (!levelId || !tableData->ContainsActivityLevelId(*levelId)) return;
  // A repeated start keeps the record, so it neither refills the stamina nor clears the purchase
  // counts.
  if (data->dic_activityWorkerPhysicalData.Contains(activityId)) return;
  const Ptr<ActivityWorkerPhysicalData> record = Make<ActivityWorkerPhysicalData>();
  record->activityWorkerPhysical = StartingStamina();
  record->activityWorkerPhysicalUpperLimit = record->activityWorkerPhysical;
  data->dic_activityWorkerPhysicalData.Add(activityId, record);
}

void ActivityWorkerPhysicalControl::OnActivityClose(int activityId, int) {
  // The record is unbound before it is removed, or the reference held here would go on being spent
  // from and refilled outside the saved dictionary.
  if (currentActivityData && currentActivityId == activityId) ExitActivity();
  data->dic_activityWorkerPhysicalData.Remove(activityId);
}

// Only the limits change, not the stamina. The handler then runs again for the bound record,
// because its timer may have to change: 20 of 20 with a new limit of 25 begins a period, and a
// limit lowered to the stamina or below ends one.
void ActivityWorkerPhysicalControl::PhysicalUpLimit(int, int activityPhysicalLimit) {
  for (auto& [id, record] : data->dic_activityWorkerPhysicalData) {
    record->activityWorkerPhysicalUpperLimit = activityPhysicalLimit;
  }
  if (currentActivityData) OnActivityWorkerPhysicalValueChanged(currentActivityData->activityWorkerPhysical);
}

void ActivityWorkerPhysicalControl::PhysicalNotEnough() { UIManager::GetInstance().Open("UIWorkerPhysicalShopView"); }

// The row depends on how many purchases were counted today, so a buyer has to read it before
// OnBuyTimesAdd moves the count on.
const WorkerPhysicalTableData* ActivityWorkerPhysicalControl::GetTableData() const {
  if (!currentActivityData) return nullptr;
  return tableData->GetTableData(currentLevelId, currentActivityData->todayBuyTimes);
}

void ActivityWorkerPhysicalControl::OnBuyTimesAdd() {
  if (currentActivityData) ++currentActivityData->todayBuyTimes;
}

// The activity map's cash rows: today's, and the one that sells a product bought perhaps on an earlier day.
const WorkerPhysicalTableData_Pay* ActivityWorkerPhysicalControl::GetPayTableData() const {
  if (!currentActivityData) return nullptr;
  return payTableData->GetTableData(currentLevelId, currentActivityData->todayPayTimes);
}

// The product is looked up by level alone and needs no bound record, nor does today's count
// matter.
std::optional<ActivityWorkerPhysicalControl::PayTableData> ActivityWorkerPhysicalControl::GetPayTableData(
    std::string_view appleShopID) const {
  const WorkerPhysicalTableData_Pay* row = payTableData->GetProductData(currentLevelId, appleShopID);
  if (!row) return std::nullopt;
  return PayTableData{.physicalType = row->physicalType, .physicalNum = row->physicalNum};
}

void ActivityWorkerPhysicalControl::OnPayTimesAdd() {
  if (currentActivityData) ++currentActivityData->todayPayTimes;
}

// There is one callback, so a later call replaces the one before it.
void ActivityWorkerPhysicalControl::PlayWorerShopAd(const Action<int>& callback) {
  adCallBack = callback;
  AdSystem::GetInstance().PlayAd(AdId, {this, &ActivityWorkerPhysicalControl::PlayAdCallBack});
}

void ActivityWorkerPhysicalControl::PlayAdCallBack(int adId, bool success) {
  // The callback runs only for this advert and only when it succeeded; otherwise nothing is given.
  if (adId == AdId && success && adCallBack) adCallBack(GetAdAward());
}

int ActivityWorkerPhysicalControl::GetAdAward() const {
  const AdTableData* row = AdSystem::GetInstance().GetAdTableData(AdId);
  return row ? static_cast<int>(row->EffectNum_1) : kAdAwardWithoutRow;
}

void ActivityWorkerPhysicalControl::SendBI(int goldbeanvalue, int physicalvalue) {
  Notify(MSG_BI_EVENT, "physical_activity",
         BIParameters{{"goldbeanvalue_activity", ToText(goldbeanvalue)},
                      {"physicalvalue_activity", ToText(physicalvalue)}});
}

// All records are cleared, not just the bound one, since the day ends for each activity alike.
void ActivityWorkerPhysicalControl::ResetDailyCounts() {
  for (auto& [id, record] : data->dic_activityWorkerPhysicalData) {
    record->todayBuyTimes = 0;
    record->todayPayTimes = 0;
  }
}

void ActivityWorkerPhysicalControl::RefreshDayTime() {
  // The day is added to the local date before the change to universal time, so the result is the
  // player's own midnight, even on a day that is not 24 hours long.
  data->todayFinishTime =
      TimeHelper::ConvertDateTime2TimeStamp(DateTime::Now().Date().AddDays(1).ToUniversalTime(), false);
}

void ActivityWorkerPhysicalControl::StartDayTimeCountDown(int64_t delayMilliseconds) {
  dayTime.Start(delayMilliseconds, 1000, CountOf(data->todayFinishTime - Now()),
                {this, &ActivityWorkerPhysicalControl::UpdateDayTime});
}

// The countdown's last firing comes a second before midnight, when the next midnight is still the same one: a
// countdown started then would fire at once in the same pass, and again for ever. So the next one starts a second on,
// and its one firing, at midnight, clears the counters once more and looks to the midnight after.
void ActivityWorkerPhysicalControl::UpdateDayTime(int left) {
  if (left != 0) return;
  ResetDailyCounts();
  data->todayFinishTime = 0;
  RefreshDayTime();
  // At 23:59:59 the difference is 1, so the next countdown waits 1000 milliseconds; at midnight it
  // is a whole day, and the countdown starts at once.
  StartDayTimeCountDown(data->todayFinishTime - Now() <= 1 ? 1000 : 0);
}

}  // namespace fern
