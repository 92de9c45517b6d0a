/*
 * Keeps the player's energy: spending, gaining, refilling over time, the advert that gives more,
 * and the reminders about it. Changes to the lasting energy go through Operate or
 * CalculatePhysical, and both end in UpdateWait, which starts, keeps or ends the wait for the next
 * point. Its timer calls CalculatePhysical, which grants the points that are due and sets the
 * timer again. Temporary energy is spent first and does not refill.
 */
#include "ai/energy/physical_proxy.h"

#include <algorithm>
#include <exception>

#include "account/notifications/notification_body.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/numbers.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "core/time/time_helper.h"
#include "persistence/player/player_data_helper.h"

namespace fern {
namespace {

constexpr int kFigure = GameConstants::GAMEOBJECT_FIGURE_PHYSICAL_VALUE;
constexpr int kCapRow = 101;
constexpr int kFirstTemporaryRow = 107;
constexpr int kAdvertRow = 208;
constexpr int kAdvertBelow = 6;
constexpr int kEnoughToRemind = 5;
constexpr int kReminderHour = 17;

// The present stands for a reminder that is not due, also when its time cannot be worked out.
template <class When>
void Remind(NotificationBody& body, std::string_view titleKey, std::string_view textKey, std::string_view failure,
            When when) {
  int64_t stamp = TimeHelper::GetTimeStamp(false);
  try {
    stamp = when();
  } catch (const std::exception& error) {
    Logger::LogCrash(error.what() + std::string(failure));
  }
  // The message is added whether the reminder is due or not; a stamp of the present is the only
  // sign that it is not.
  body.AddMsg({Localize(titleKey), Localize(textKey), TimeHelper::ConvertTimeStamp2DateTime(stamp, false)});
}

}  // namespace

void PhysicalData::ListFields(FieldList& fields) {
  fields.Add("physical", physical);
  fields.Add("timeStamp", timeStamp);
  fields.Add("CountdownTimePhysical", CountdownTimePhysical);
  fields.Add("temporaryPhysical", temporaryPhysical);
}

PhysicalProxy::PhysicalProxy() : maxPhysical(BaseSetting(kCapRow)), adId(BaseSetting(kAdvertRow)) {}

void PhysicalProxy::FirstCreateData() {
  data->physical = maxPhysical;
  data->temporaryPhysical = BaseSetting(kFirstTemporaryRow);
}

bool PhysicalProxy::OperationCoin(int num, MonitorOperation operation, BI::ObtainPath path) {
  if (num == 0) return true;
  const bool spending = operation == MonitorOperation::Minus;
  // A cost beyond what the player has is refused whole, before anything is taken or reported.
  if (spending && Physical() < num) return false;
  const bool accepted = spending ? Spend(num) : Operate(num, operation);
  Notify(MSG_BI_EVENT_CURRENCY, kFigure, spending ? -num : num, path, Physical());
  return accepted;
}

bool PhysicalProxy::Spend(int num) {
  // Temporary energy goes first: a cost of 10 with 4 temporary takes those 4 and then 6 from the
  // lasting energy. If the temporary part covers it all, Operate is not called, so the wait and
  // the listeners are left alone.
  const int temporary = std::min(num, data->temporaryPhysical);
  data->temporaryPhysical -= temporary;
  return temporary == num || Operate(num - temporary, MonitorOperation::Minus);
}

bool PhysicalProxy::Operate(int num, MonitorOperation operation) {
  const auto [result, accepted] = PlayerDataHelper::GetOperator(operation)(data->physical, num);
  if (!accepted) return false;
  data->physical = result;
  // The wait is brought up to date before the listeners are told, so that one that asks for the
  // seconds left gets the new answer.
  UpdateWait();
  onPhysicalNotify(kFigure, result);
  return true;
}

int PhysicalProxy::SecondsLeft() const {
  if (data->timeStamp <= 0) return 0;
  // With a wait of 120 begun at 1000, the time 1050 gives 70 and 1200 gives 0. The clamp also
  // keeps the 64-bit difference within an int.
  return static_cast<int>(
      std::clamp<int64_t>(data->timeStamp + timeInterval - TimeHelper::GetTimeStamp(false), 0, INT32_MAX));
}

void PhysicalProxy::CalculatePhysical() {
  const int before = data->physical;
  const int64_t now = TimeHelper::GetTimeStamp(false);
  // Several waits may have passed since the last call, and each gives one point.
  while (data->physical < maxPhysical) {
    const std::optional<int> wait = RunningWait();
    if (!wait || now - data->timeStamp < *wait) break;
    // The start moves on by the wait, not to the present, so that time already waited is kept.
    // With waits of 60 begun at 1000, a call at 1150 gives two points and leaves the start at
    // 1120, 30 seconds into the next wait.
    data->timeStamp += *wait;
    data->CountdownTimePhysical = ++data->physical;
  }
  UpdateWait();
  if (data->physical != before) onPhysicalNotify(kFigure, int{data->physical});
}

// The more points are missing, the further down the table.
std::optional<int> PhysicalProxy::WaitAt(int energy) const {
  // With a cap of 100, an energy of 97 reads row 3. A missing row gives no wait: CalculatePhysical
  // then stops granting points, and UpdateWait leaves the timer stopped.
  const TableRow row("table_level_energy", maxPhysical - energy);
  return row ? std::optional(row.Int("Time")) : std::nullopt;
}

std::optional<int> PhysicalProxy::RunningWait() const {
  // A running wait keeps the length it began with, whatever is spent meanwhile. If it began at 99
  // of 100 it uses row 1 even after energy drops to 90; once it ends at 91, the next one uses row
  // 9. A value of -1 means that no wait has begun.
  return WaitAt(data->CountdownTimePhysical != -1 ? data->CountdownTimePhysical : data->physical);
}

// Ends the wait at the cap, starts one below it, and sets the timer for its end.
void PhysicalProxy::UpdateWait() {
  countDown.Stop();
  if (data->physical >= maxPhysical) {
    data->timeStamp = 0;
    data->CountdownTimePhysical = -1;
    timeInterval = 0;
    return;
  }
  // Only a missing start is filled in. Setting it each time would make every purchase begin the
  // wait anew.
  if (data->timeStamp <= 0) {
    data->timeStamp = TimeHelper::GetTimeStamp(false);
    data->CountdownTimePhysical = data->physical;
  }
  const std::optional<int> wait = RunningWait();
  if (!wait) return;
  // SecondsLeft below reads this interval, so it has to be set first.
  timeInterval = *wait;
  // An overdue wait still gets one second, so the timer is never started with zero. The product is
  // taken in 64 bits because the milliseconds of a long wait would not fit an int.
  countDown.Start(std::max(SecondsLeft(), 1) * int64_t{1000}, {this, &PhysicalProxy::CalculatePhysical});
}

// Only the lasting energy counts, so the advert is offered at 5 or less however much temporary
// energy there is.
bool PhysicalProxy::PhysicalAdIsReady() const { return data->physical < kAdvertBelow; }

void PhysicalProxy::PlayPhysicalAd() {
  AdSystem::GetInstance().PlayAd(adId, {this, [this](int played, bool success) {
                                          // The reward is given only for this advert and only when
                                          // it succeeded; its size is read from the advert's table
                                          // row at that moment.
                                          if (played != adId || !success) return;
                                          const AdTableData* row = AdSystem::GetInstance().GetAdTableData(adId);
                                          if (!row) return;
                                          OperationCoin(ToInt(row->EffectNum_1), MonitorOperation::Plus,
                                                        BI::ObtainPath::观看广告);
                                        }});
}

int64_t PhysicalProxy::TimeOfReaching(int energy) const {
  // The running wait brings the first point, and the loop adds one wait for each point after it.
  // From 2 to 5, the running wait reaches 3, and the waits at 3 and 4 are added. The energy asked
  // for must be above the present one, or the result is just the end of the running wait.
  int64_t time = data->timeStamp + timeInterval;
  for (int reached = data->physical + 1; reached < energy; ++reached) {
    time += TableRow("table_level_energy", maxPhysical - reached).Int("Time");
  }
  return time;
}

void PhysicalProxy::GetPhysicalCompleteTime(NotificationBody& body) const {
  Remind(body, "推送体力恢复至满值时标题", "推送体力恢复至满值时描述", "   :   体力加满的推送", [this] {
    return data->physical < maxPhysical ? TimeOfReaching(maxPhysical) : TimeHelper::GetTimeStamp(false);
  });
}

void PhysicalProxy::GetPhysicalIsGreatFive(NotificationBody& body) const {
  Remind(body, "推送每日固定时间满足条件标题", "推送每日固定时间满足条件描述", "   :   17：00体力大于5点的推送",
         [this] {
           // The hour is 17 on the player's own clock today, turned into universal time for the
           // stamp.
           const int64_t afternoon = TimeHelper::ConvertDateTime2TimeStamp(
               DateTime::Now().Date().AddHours(kReminderHour).ToUniversalTime(), false);
           // TimeOfReaching is asked only below 5 points, which is what it needs; reaching 5
           // exactly at the reminder's time still counts.
           const bool enough = data->physical >= kEnoughToRemind || TimeOfReaching(kEnoughToRemind) <= afternoon;
           return enough ? afternoon : TimeHelper::GetTimeStamp(false);
         });
}

}  // namespace fern
