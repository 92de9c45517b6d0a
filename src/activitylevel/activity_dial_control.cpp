/*
 * Runs the turntable's limits on saved data: a cooling time after each spin, a spin count that
 * starts again at local midnight, and advert counts by activity. Loading first drops what belongs
 * to a past day, then resumes a cooling still open and sets the timer for the next midnight. A
 * spin raises the day's count and starts the cooling, whose end is announced by a message to the
 * views. The second class reads the prize table once and answers lookups from memory.
 */
#include "activitylevel/activity_dial_control.h"

#include <algorithm>

#include "activitylevel/messages.h"
#include "ads_analytics/ad_system.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/time/date_time.h"
#include "core/time/time_helper.h"

namespace fern {
namespace {

constexpr int kCoolingRow = 24;
constexpr int kMaxTimesRow = 25;

int64_t Now() { return TimeHelper::GetTimeStamp(false); }

// A cell that does not parse as a number counts as 0.
int Cell(const TableRow& row, std::string_view column) { return TryParseInt(row.Get(column)).value_or(0); }

}  // namespace

void ActivityDialControlData::ListFields(FieldList& fields) {
  fields.Add("CoolingEndStamp", CoolingEndStamp);
  fields.Add("isCooling", isCooling);
  fields.Add("TodayEndStamp", TodayEndStamp);
  fields.Add("TodayPlayerWatchTimes", TodayPlayerWatchTimes);
  fields.Add("activityTims", activityTims);
  fields.Add("pendingPrizeId", pendingPrizeId);
  fields.Add("pendingActivityId", pendingActivityId);
}

ActivityDialControl::ActivityDialControl()
    : _defaultCoolingTimer(BaseSetting(kCoolingRow)), _defaultMaxTimes(BaseSetting(kMaxTimesRow)) {}

ActivityDialControl::~ActivityDialControl() = default;

// Runs on first creation and on each load, so an activity added to the table later gets its entry
// too, while counts already saved stay untouched.
void ActivityDialControl::AddActivities() {
  for (const TableRow& row : TableRow::All("table_activity")) {
    const std::optional<int> id = TryParseInt(row.IdText());
    if (id && !data->activityTims.Contains(*id)) data->activityTims.Add(*id, 0);
  }
}

void ActivityDialControl::FirstCreateData() { AddActivities(); }

// The order matters: the day check needs the saved TodayEndStamp, which RefreshDayTime overwrites,
// and it must clear an outdated cooling before CoolingIsFinished could resume it.
void ActivityDialControl::ParseData() {
  AddActivities();
  JugeDayTimeIsPass();
  CoolingIsFinished();
  RefreshDayTime();
  StartDayTimeCountDown();
}

// A stamp of 0, as in new data, counts as a past day. A new day also ends the cooling, so one
// begun shortly before midnight is not resumed by a load after it.
void ActivityDialControl::JugeDayTimeIsPass() {
  if (Now() < data->TodayEndStamp) return;
  data->CoolingEndStamp = 0;
  data->isCooling = false;
  data->TodayEndStamp = 0;
  data->TodayPlayerWatchTimes = 0;
}

// Local midnight is worked out on the local date and only then turned to UTC, since the stamp is
// compared with Now().
void ActivityDialControl::RefreshDayTime() {
  data->TodayEndStamp =
      TimeHelper::ConvertDateTime2TimeStamp(DateTime::Now().Date().AddDays(1).ToUniversalTime(), false);
}

void ActivityDialControl::StartDayTimeCountDown() {
  // At least one second, so the delay is never zero or negative; with 7200 seconds left the timer
  // gets 7200000 milliseconds.
  dayTime.Start(std::max<int64_t>(data->TodayEndStamp - Now(), 1) * 1000, {this, &ActivityDialControl::UpdateDayTime});
}

// A cooling timer still running ends on its own.
void ActivityDialControl::UpdateDayTime() {
  data->CoolingEndStamp = 0;
  data->isCooling = false;
  data->TodayEndStamp = 0;
  data->TodayPlayerWatchTimes = 0;
  // Sets the next midnight and starts the timer again, so a game left open over several days still
  // begins each day at 0.
  RefreshDayTime();
  StartDayTimeCountDown();
}

void ActivityDialControl::OnActivityDialCooling(int) {
  ++data->TodayPlayerWatchTimes;
  data->isCooling = true;
  // The stamp lets a later load resume the cooling, while the timer ends it in the running game.
  // With a cooling time of 300, a spin at 1000 ends at 1300.
  data->CoolingEndStamp = Now() + _defaultCoolingTimer;
  StartUpdateTimer(_defaultCoolingTimer);
}

void ActivityDialControl::StartUpdateTimer(int64_t seconds) {
  // Nothing to wait for: the cooling is cleared at once, without the refresh message.
  if (seconds < 1) {
    data->isCooling = false;
    data->CoolingEndStamp = 0;
    return;
  }
  // A count-down of a tick a second, the first in the next pass: the last one ends the cooling.
  cooling.Start(0, 1000, static_cast<int>(seconds), {this, [this](int left) {
                                                       if (left == 0) UpdateCollingTime();
                                                     }});
}

void ActivityDialControl::UpdateCollingTime() {
  data->isCooling = false;
  data->CoolingEndStamp = 0;
  // Sent after the fields are cleared, so that a view asking again finds the cooling over.
  Notify(MSG_ACTIVITYDIAL_REFRESHVIEW);
}

void ActivityDialControl::CoolingIsFinished() {
  const int64_t now = Now();
  if (now < data->CoolingEndStamp) {
    // Only the rest is waited for: an end at 1300 loaded at 1200 gives 100 seconds.
    StartUpdateTimer(data->CoolingEndStamp - now);
  } else {
    data->CoolingEndStamp = 0;
    data->isCooling = false;
  }
}

int ActivityDialControl::GetActivityMiunsTimes(int activityId) const { return data->activityTims.GetOr(activityId, 0); }

// Sets the count back to 0 but adds no entry for an unknown activity.
void ActivityDialControl::ClearActivityMinusPrice(int activityId) {
  if (data->activityTims.Contains(activityId)) data->activityTims.Set(activityId, 0);
}

void ActivityDialControl::PlayAd(int activityId, int adId, const Action<bool>& onWatched) {
  // Stored before the advert is requested, because the answer brings only the advert's id and a
  // success flag. The next call overwrites all three.
  adid = adId;
  activityid = activityId;
  callback = onWatched;
  AdSystem::GetInstance().PlayAd(adId, {this, &ActivityDialControl::PlayAdCallBack});
}

void ActivityDialControl::PlayAdCallBack(int adId, bool success) {
  // A failed advert, or an answer for another id, is dropped without calling back, so the callback
  // never hears false.
  if (adId != adid || !success) return;
  // Counted before the callback, which can therefore already read the new count.
  data->activityTims.Set(activityid, GetActivityMiunsTimes(activityid) + 1);
  if (callback) callback(true);
}

void ActivityDialControl::SetPending(int activityId, int prizeId) {
  data->pendingActivityId = activityId;
  data->pendingPrizeId = prizeId;
}

std::optional<std::pair<int, int>> ActivityDialControl::Pending() const {
  // The prize id alone decides whether something is owed, so 0 cannot serve as a prize id.
  if (data->pendingPrizeId == 0) return std::nullopt;
  return std::pair{data->pendingActivityId, data->pendingPrizeId};
}

void ActivityDialControl::ClearPending() {
  data->pendingActivityId = 0;
  data->pendingPrizeId = 0;
}

// The prizes.

ActivityGoleTurntable::ActivityGoleTurntable() {
  for (const TableRow& row : TableRow::All("table_gold_turntable")) {
    ActivityGoldTurntableTableData prize{.activityId = Cell(row, "ActivityID"),
                                         .type = Cell(row, "Type"),
                                         .id = TryParseInt(row.IdText()).value_or(0),
                                         .num = Cell(row, "Num"),
                                         .target = Cell(row, "Target"),
                                         .weight = Cell(row, "Weight"),
                                         .iconId = TryParseInt(row.Get("Icon")).value_or(0),
                                         .awardID = Cell(row, "AwardID")};
    // Both maps get their entry together, so the At calls below find one in each.
    if (!datas.Contains(prize.activityId)) {
      datas.Add(prize.activityId, {});
      ids.Add(prize.activityId, {});
    }
    datas.At(prize.activityId).Set(prize.id, prize);
    ids.At(prize.activityId).push_back(prize.id);
  }
}

std::optional<ActivityGoldTurntableTableData> ActivityGoleTurntable::GetTableData(int activityId, int id) const {
  const OrderedMap<int, ActivityGoldTurntableTableData>* prizes = datas.Find(activityId);
  if (!prizes) return std::nullopt;
  const ActivityGoldTurntableTableData* prize = prizes->Find(id);
  if (!prize) return std::nullopt;
  return *prize;
}

std::vector<int> ActivityGoleTurntable::GetIds(int activityId) const { return ids.GetOr(activityId, {}); }

}  // namespace fern
