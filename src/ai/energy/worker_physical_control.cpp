/*
 * Keeps the workers' energy and brings it back over time, from a stored period start and a timer.
 * Changes to the energy or its limit go through UpdateRecovery, which keeps the stamp at 0 at or
 * above the limit and a period running below it. LoadArchived credits the time spent away before
 * it starts the dial's day. Spending also feeds a shortage counter that drives tips, tutorials and
 * the shop. Listeners hear of a new value through Announce, which remembers what they were last
 * told.
 */
#include "ai/energy/worker_physical_control.h"

#include <algorithm>
#include <utility>

#include "account/notifications/native_notification_handler.h"
#include "account/notifications/notification_body.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/messages.h"
#include "base/numbers.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/features/system_event.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/services/event_hub.h"
#include "core/time/time_helper.h"
#include "pass/warnet_passavant.h"
#include "persistence/player/player_data_helper.h"
#include "persistence/save_soon.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr int64_t kFigure = GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE;
constexpr int kFirstEnergyRow = 110;
constexpr int kPeriodRow = 112;
constexpr int kDialLimitRow = 222;
constexpr int kDialTutorialId = 1013;
// Running this low counts as a shortage, but only the first few times. Beyond those the shop opens by itself.
constexpr int kLowEnergy = 9;
constexpr int kIntroductoryShortages = 2;

// Without a pass the buff is 0, which leaves the recovery period at its base length.
float PassBuff() {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  return pass ? pass->PhyBuff() : 0;
}

}  // namespace

void WorkerPhysicalData::ListFields(FieldList& fields) {
  fields.Add("workerPhysical", workerPhysical);
  fields.Add("workerPhysicalUpperLimit", workerPhysicalUpperLimit);
  fields.Add("lastTimekeepingStamp", lastTimekeepingStamp);
  fields.Add("todayHaveAccessPhysicalForDial", todayHaveAccessPhysicalForDial);
  fields.Add("todayHaveAccessPhysicalForDialStamp", todayHaveAccessPhysicalForDialStamp);
  fields.Add("workerHypostheniaTimer", workerHypostheniaTimer);
}

WorkerPhysicalControl::WorkerPhysicalControl()
    : _defaultWorkerPhysical(BaseSetting(kFirstEnergyRow)),
      _defaultWorkerPhysicalByDial(BaseSetting(kDialLimitRow)),
      basePeriod(BaseSetting(kPeriodRow)) {
  // CalculateWorkerPhysical divides by the period, so zero or less cannot be accepted.
  if (basePeriod <= 0) BaseConfig(kPeriodRow).Refuse("Parameter1", "a positive number");
}

// A new player starts full, so the stamp stays 0 and no period runs.
void WorkerPhysicalControl::FirstCreateData() {
  data->workerPhysical = _defaultWorkerPhysical;
  data->workerPhysicalUpperLimit = _defaultWorkerPhysical;
}

void WorkerPhysicalControl::LoadArchived() {
  lastBuff = PassBuff();
  CalculateWorkerPhysical();
  StartDialDay();
}

void WorkerPhysicalControl::RegisterEvent() {
  subscriptions.Add(MSG_HEROIC_INSTANCE_PHYSICAL_UPPER_LIMIT, {this, &WorkerPhysicalControl::OnUpperLimit});
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &WorkerPhysicalControl::SetTutorialArrow});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_NOTIFY_PHYSICAL_NOT_ENOUGH, {this, &WorkerPhysicalControl::OnNoOfferForShortage});
  if (const Ptr<EventHub>& hub = GameServer::GetInstance().eventHub) {
    hub->notificationHandler->AddListener({this, &WorkerPhysicalControl::WorkerPhysicalIsComplete});
  }
}

// The timers call back into this object as the listeners do, so they stop here too.
void WorkerPhysicalControl::UnregisterEvent() {
  subscriptions.Clear();
  if (const Ptr<EventHub>& hub = GameServer::GetInstance().eventHub) {
    hub->notificationHandler->RemoveListener({this, &WorkerPhysicalControl::WorkerPhysicalIsComplete});
  }
  recovery.Stop();
  midnight.Stop();
}

bool WorkerPhysicalControl::WorkerPhysicalOperation(int num, MonitorOperation operation, BI::ObtainPath path) {
  if (num == 0) return true;
  const bool spending = operation == MonitorOperation::Minus;
  const auto [result, accepted] = PlayerDataHelper::GetOperator(operation)(data->workerPhysical, num);
  if (accepted) {
    data->workerPhysical = result;
    // Comes before Announce, so that listeners who ask for the seconds left see the period that
    // fits the new energy.
    UpdateRecovery();
    Announce();
  }
  if (spending) CheckShortage(!accepted);
  Report(spending ? -num : num, path);
  if (accepted && num > 0) {
    Notify(spending ? MSG_TASK_NOTIFYTASK_USECURRENCY : MSG_TASK_NOTIFYTASK_GETCURRENCY, num, kFigure);
  }
  return accepted;
}

// Runs after the spending, so it judges what is left. Accepted spends that leave 9 or less raise
// the counter only up to 2, while each refusal raises it. Two low balances followed by a refusal
// make 3, enough for OnNoOfferForShortage to open the shop.
void WorkerPhysicalControl::CheckShortage(bool refused) {
  if (!refused && data->workerPhysical > kLowEnergy) return;
  if (refused || _WorkerHypostheniaTimer() < kIntroductoryShortages) AddWorkerHypostheniaTimer();
  const int shortages = _WorkerHypostheniaTimer();
  if (refused) UICommonTools::GetInstance().ShowCommonTips(Localize("体力不足提示"));
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::PHY_LACK_COUNT, SMValue{shortages});
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::WORKER_PHYSICAL, shortages, 0);
  if (refused) Notify(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH, shortages);
}

void WorkerPhysicalControl::OnNoOfferForShortage() const {
  if (_WorkerHypostheniaTimer() > kIntroductoryShortages) UIManager::GetInstance().Open("UIWorkerPhysicalShopView");
}

// Uses the buff noted when the period began, so a change of the pass does not alter a running one.
// With a base of 100 seconds, a buff of -0.5 gives 50.
int WorkerPhysicalControl::_DefaultreplyWorkerPhysicalTimer() const {
  return ToInt(static_cast<float>(basePeriod) * (lastBuff + 1));
}

int WorkerPhysicalControl::SecondsLeft() const {
  if (data->lastTimekeepingStamp == 0) return 0;
  const int64_t left =
      data->lastTimekeepingStamp + _DefaultreplyWorkerPhysicalTimer() - TimeHelper::GetTimeStamp(false);
  return static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

// Time away counts in base periods, whatever the pass does to those in play.
void WorkerPhysicalControl::CalculateWorkerPhysical() {
  const int64_t missing = int64_t{data->workerPhysicalUpperLimit} - data->workerPhysical;
  // Whole periods only, and no more than are missing. At the limit the stamp is 0 and the elapsed
  // time huge, but nothing is missing, so nothing is credited. A clock that was set back gives no
  // positive count either.
  const int64_t periods =
      std::min((TimeHelper::GetTimeStamp(false) - data->lastTimekeepingStamp) / basePeriod, missing);
  if (periods > 0) {
    // Advances by the periods credited, not to the present, so the remainder counts on. With a
    // base of 300, a stamp of 1000 and 1950 now, 3 points come back, the stamp becomes 1900 and 50
    // seconds are kept.
    data->lastTimekeepingStamp += periods * basePeriod;
    Regain(static_cast<int>(periods));
  }
  // The timer was set for a period that may just have been credited.
  recovery.Stop();
  UpdateRecovery();
  // Also announces the point that OnPeriodOver has just added, since Regain tells no listener.
  if (announced != data->workerPhysical) Announce();
}

// Stops recovery at the limit, and keeps a period running below it.
void WorkerPhysicalControl::UpdateRecovery() {
  if (data->workerPhysical >= data->workerPhysicalUpperLimit) {
    data->lastTimekeepingStamp = 0;
    recovery.Stop();
    return;
  }
  // A period already begun keeps its start, so spending again does not lengthen the wait.
  if (data->lastTimekeepingStamp == 0) data->lastTimekeepingStamp = TimeHelper::GetTimeStamp(false);
  if (recovery.Running()) return;
  // Must be set before SecondsLeft is asked below, because the length of the period depends on it.
  lastBuff = PassBuff();
  // An overdue period still waits one second. The 64-bit factor keeps the product from
  // overflowing.
  recovery.Start(std::max(SecondsLeft(), 1) * int64_t{1000}, {this, &WorkerPhysicalControl::OnPeriodOver});
}

// The next period follows on from this one, so that a timer which fires late loses the player nothing.
void WorkerPhysicalControl::OnPeriodOver() {
  // Reads the finished period's buff before CalculateWorkerPhysical can replace it. With a stamp
  // of 1000 and a length of 300, firing at 1310 gives 1300, and 10 seconds already count. The cap
  // keeps the stamp out of the future if the clock reads earlier.
  data->lastTimekeepingStamp =
      std::min(data->lastTimekeepingStamp + _DefaultreplyWorkerPhysicalTimer(), TimeHelper::GetTimeStamp(false));
  Regain(1);
  CalculateWorkerPhysical();
}

void WorkerPhysicalControl::Regain(int points) {
  data->workerPhysical += points;
  Report(points, BI::ObtainPath::时间自然恢复体力);
}

// Energy above a lowered limit is kept, and only its recovery stops. The value itself has not
// changed, so the evolution listeners are not called.
void WorkerPhysicalControl::OnUpperLimit(int physicalUpLimit, int) {
  data->workerPhysicalUpperLimit = physicalUpLimit;
  UpdateRecovery();
  _onWorkerPhysicalNotify(kFigure, _WorkerPhysical());
}

void WorkerPhysicalControl::WorkerPhysicalIsComplete(NotificationBody& body) const {
  const int64_t missing = int64_t{data->workerPhysicalUpperLimit} - data->workerPhysical;
  // Counts in base periods, as CalculateWorkerPhysical does for time away. With a stamp of 1000, 4
  // points missing and a base of 300, the time is 2200.
  const int64_t full =
      missing > 0 ? data->lastTimekeepingStamp + missing * basePeriod : TimeHelper::GetTimeStamp(false);
  body.AddMsg({Localize("推送新家园体力恢复至满值时标题"), Localize("推送新家园体力恢复至满值时描述"),
               TimeHelper::ConvertTimeStamp2DateTime(full, false)});
}

void WorkerPhysicalControl::Announce() {
  // Stored before the listeners run, so that one which calls CalculateWorkerPhysical does not set
  // off the same announcement again.
  const int before = std::exchange(announced, _WorkerPhysical());
  _onWorkerPhysicalEvolutionNotify(kFigure, _WorkerPhysical(), before);
  _onWorkerPhysicalNotify(kFigure, _WorkerPhysical());
}

// Sends the balance along with the change, so call it after the energy has been updated.
void WorkerPhysicalControl::Report(int change, BI::ObtainPath path) const {
  Notify(MSG_BI_EVENT_CURRENCY, kFigure, change, path, _WorkerPhysical());
}

// Does not test the daily limit, which IsCanGetPhysicalByDial answers. The grant may lift the
// energy past its cap, and UpdateRecovery then ends the running period.
void WorkerPhysicalControl::AddPhysicalByDial(int num) {
  data->todayHaveAccessPhysicalForDial += num;
  data->workerPhysical += num;
  UpdateRecovery();
  Report(num, BI::ObtainPath::体力商店_转盘获得体力);
  SaveSoon();
}

// Runs on loading and again from its own timer. If the timer fires before the stored midnight, the
// count is kept and the timer is set for the rest.
void WorkerPhysicalControl::StartDialDay() {
  const int64_t now = TimeHelper::GetTimeStamp(false);
  int64_t& nextMidnight = data->todayHaveAccessPhysicalForDialStamp;
  if (now >= nextMidnight) data->todayHaveAccessPhysicalForDial = 0;
  // The day turns at local midnight, converted to universal time for the stamp.
  nextMidnight = TimeHelper::ConvertDateTime2TimeStamp(DateTime::Now().Date().AddDays(1).ToUniversalTime(), false);
  midnight.Start(std::max<int64_t>(nextMidnight - now, 1) * 1000, {this, &WorkerPhysicalControl::StartDialDay});
}

void WorkerPhysicalControl::SetTutorialArrow(int id, bool isShow) {
  if (id == kDialTutorialId) isTutorialArrow = isShow;
}

void WorkerPhysicalControl::SendBI(int turntable, int limit, int goldbeanvalue, int physicalvalue) {
  Notify(MSG_BI_EVENT, "physical",
         BIParameters{{"Turntable", std::to_string(turntable)},
                      {"limit", std::to_string(limit)},
                      {"goldbeanvalue", std::to_string(goldbeanvalue)},
                      {"physicalvalue", std::to_string(physicalvalue)}});
}

}  // namespace fern
