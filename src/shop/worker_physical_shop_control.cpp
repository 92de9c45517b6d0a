/*
 * Turns the config tables, the device's local clock and one saved record into what the stamina
 * shop sells now and when its turntable may be spun. Loading goes through ParseData, which
 * completes the record, ends a day that has passed and starts the countdown to midnight. For the
 * turntable, the local hour is mapped to an interval between window boundaries and then to a slot
 * number, the key of both per-slot dictionaries. Purchases, spins and missed windows change the
 * shared record and mark it through Save, while ClearDay wipes its daily part. Views learn of
 * changes through bus messages.
 */
#include "shop/worker_physical_shop_control.h"

#include <algorithm>
#include <utility>

#include "account/notifications/native_notification_handler.h"
#include "account/notifications/notification_body.h"
#include "ads_analytics/ad_system.h"
#include "ai/energy/worker_physical_control.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/services/event_hub.h"
#include "core/time/date_time.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "level/messages.h"
#include "packs/messages.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr int kCoolingRow = 115;
constexpr int kOpeningHoursRow = 119;
// The value in this row is in seconds; WorkerPhysicalDialTimeOpenData turns it into whole hours.
constexpr int kWindowLengthRow = 120;
constexpr int kAdvertRow = 223;
// Slots 0 to 3, one for each daily window, in both dictionaries of the record.
constexpr int kSlots = 4;
constexpr int kDialArrowTutorial = 1012;
constexpr int kFreeGiftArrowTutorial = 1015;
// The stamina paid for an advert when the advert table has no row for adId.
constexpr int kAdAwardWithoutRow = 30;

// In whole seconds: the countdowns use differences of this value as a number of one-second runs.
int64_t Now() { return TimeHelper::GetTimeStamp(false); }

// Whole hours only, so the turntable's state can change only when the clock's hour does.
int LocalHour() { return platform::Clock::LocalNow().hour; }

// Today's local midnight plus so many hours, as Unix seconds.
int64_t TodayAt(int hours) {
  // Hours of 24 and more run into the following day: 32 gives 8:00 tomorrow, which GetEndTimeStamp
  // relies on after the last window.
  return TimeHelper::ConvertDateTime2TimeStamp(DateTime::Now().Date().AddHours(hours).ToUniversalTime(), false);
}

// The opening hours of base-config row 119, "8&12&18&21", in their order; what is not a number is left out.
std::vector<int> OpeningHours() {
  const std::string text = BaseConfig(kOpeningHoursRow).Text("Parameter1");
  std::vector<int> hours;
  for (std::string_view part : Split(text, '&')) {
    // A skipped part moves the later hours down a slot: "8&x&18" gives 8 and 18, so 18 starts slot
    // 1. Nothing is sorted here, so the row itself must be ascending.
    if (const std::optional<int> hour = TryParseInt(Trim(part))) hours.push_back(*hour);
  }
  return hours;
}

// Null while there is no player or the player has no energy store yet, so callers must check it.
WorkerPhysicalControl* Energy() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->workerPhysicalControl ? player->workerPhysicalControl.Get() : nullptr;
}

}  // namespace

// The cash rows.

WorkerphysicalData_Table_Pay::WorkerphysicalData_Table_Pay() {
  for (const TableRow& row : TableRow::All("table_physical_cashbuy")) {
    WorkerPhysicalTableData_Pay pay{
        .id = TryParseInt(row.IdText()).value_or(0),
        .levelId = row.Int("LevelID", 0),
        .minNum = row.Int("NumMin", 0),
        .maxNum = row.Int("NumMax", 0),
        .PayType = row.Int("CurrencyType", 0),
        .price = row.Float("Price", 0),
        .appShopId = row.Text("AppleshopID"),
        .physicalType = row.Long("PhysicalType", 0),
        .physicalNum = row.Int("Physical1", 0),
    };
    // Rows keep the table's order within their level, and GetTableData depends on it because the
    // first match wins.
    datas[pay.levelId].push_back(std::move(pay));
  }
}

// Both ends of a row's range count: 0 to 2 covers the first three purchases of a day. A row of -1
// and -1 hides all rows after it in its level, so it belongs last. The pointer leads into this
// table and is valid only as long as the table lives.
const WorkerPhysicalTableData_Pay* WorkerphysicalData_Table_Pay::GetTableData(int levelId, int payTimes) const {
  const auto rows = datas.find(levelId);
  if (rows == datas.end()) return nullptr;
  for (const WorkerPhysicalTableData_Pay& row : rows->second) {
    if ((row.minNum == -1 && row.maxNum == -1) || (row.minNum <= payTimes && payTimes <= row.maxNum)) return &row;
  }
  return nullptr;
}

// Ignores the purchase range, because the count may have moved on since the product was shown.
const WorkerPhysicalTableData_Pay* WorkerphysicalData_Table_Pay::GetProductData(int levelId,
                                                                                std::string_view appShopId) const {
  const auto rows = datas.find(levelId);
  if (rows == datas.end()) return nullptr;
  for (const WorkerPhysicalTableData_Pay& row : rows->second) {
    if (row.appShopId == appShopId) return &row;
  }
  return nullptr;
}

// The opening hours.

WorkerPhysicalDialTimeOpenData::WorkerPhysicalDialTimeOpenData() {
  // The division drops a part of an hour: 7200 seconds give 2, and 5400 give 1. With starts 8, 12,
  // 18 and 21 and a length of 2, times becomes 8, 10, 12, 14, 18, 20, 21, 23.
  const int lengthHours = BaseSetting(kWindowLengthRow, 0) / 3600;
  for (int start : OpeningHours()) {
    times.push_back(start);
    times.push_back(start + lengthHours);
  }
}

// Each interval includes its start and excludes its end. With the boundaries 8, 10, 12, ..., 23,
// hour 9 is in interval 0, hour 10 in interval 1 and hour 23 in interval 7, which ends at 32.
// Hours before 8 give -1, since the last interval is not wrapped round past midnight.
int WorkerPhysicalDialTimeOpenData::IntervalOf(int hour) const {
  const int count = static_cast<int>(times.size());
  for (int i = 0; i < count; ++i) {
    const int end = i + 1 < count ? times[i + 1] : times[0] + 24;
    if (times[i] <= hour && hour < end) return i;
  }
  return -1;
}

bool WorkerPhysicalDialTimeOpenData::GetIsCanPlay(int hour) const {
  if (times.empty() || hour < times.front() || hour >= times.back()) return false;
  return IntervalOf(hour) % 2 == 0;
}

// One more than the interval, with 0 kept for hours before the first window and after the last.
// Hour 9 gives 1, hour 11 gives 2 and hour 12 gives 3; halved, these become slots 0, 1 and 1.
int WorkerPhysicalDialTimeOpenData::GetIndex(int hour) const {
  if (times.empty() || hour < times.front() || hour >= times.back()) return 0;
  return IntervalOf(hour) + 1;
}

// Takes the index from GetIndex for the same hour. In an open window it skips that window's end
// and gives the next start: hour 9 has index 1 and yields times[2], 12. In a closed gap the index
// already points at the next start: hour 11 has index 2 and also yields 12. The last window has no
// later start today, so it yields its own end.
int WorkerPhysicalDialTimeOpenData::GetNextTimer(int hour, int index) const {
  if (times.empty()) return 0;
  if (hour < times.front() || hour >= times.back()) return times.front();
  const int count = static_cast<int>(times.size());
  if (index % 2 == 1 && index < count - 1) return times[index + 1];
  return times[std::clamp(index, 0, count - 1)];
}

// Tells the evening from the early morning, which GetIndex both reports as 0.
bool WorkerPhysicalDialTimeOpenData::IsFinshed(int hour) const { return !times.empty() && hour >= times.back(); }

// The early hours need their own case because IntervalOf gives -1 for them. With the same
// boundaries, hour 5 gives 8:00 today, hour 9 gives 10:00 today and hour 23 gives 8:00 tomorrow.
int64_t WorkerPhysicalDialTimeOpenData::GetEndTimeStamp(int hour) const {
  if (times.empty()) return 0;
  if (hour < times.front()) return TodayAt(times.front());
  const int interval = IntervalOf(hour);
  if (interval < 0) return 0;
  const int count = static_cast<int>(times.size());
  return TodayAt(interval + 1 < count ? times[interval + 1] : times[0] + 24);
}

// The record.

void WorkerPhysicalShopData::ListFields(FieldList& fields) {
  fields.Add("todayBuyTimes", todayBuyTimes);
  fields.Add("coolingTimeCompleteStamp", coolingTimeCompleteStamp);
  fields.Add("todayFinishTime", todayFinishTime);
  fields.Add("isCooling", isCooling);
  fields.Add("isOpenAdCard", isOpenAdCard);
  fields.Add("firstIsPlayed", firstIsPlayed);
  fields.Add("firstIsBuyed", firstIsBuyed);
  fields.Add("dic_IsPlayed", dic_IsPlayed);
  fields.Add("dic_IsPlayed_Dial", dic_IsPlayed_Dial);
  fields.Add("todayPayTimes", todayPayTimes);
  fields.Add("dialPrizeUnseen", dialPrizeUnseen);
}

// The store.

WorkerPhysicalShopControl::WorkerPhysicalShopControl()
    : adId(BaseSetting(kAdvertRow, -1)), defaultCoolingTimer(BaseSetting(kCoolingRow, 0)) {}

WorkerPhysicalShopControl::~WorkerPhysicalShopControl() {
  // The day timer calls back into this object, so it must be stopped before the object is gone.
  Scheduler::GetInstance().Unschedule(std::exchange(dayTimeSchedulerId, -1));
}

void WorkerPhysicalShopControl::FirstCreateData() {
  data->todayBuyTimes = 0;
  data->coolingTimeCompleteStamp = 0;
  // A finish time of 0 reads as a day already over in JugeDayTimeIsPass.
  data->todayFinishTime = 0;
  data->isCooling = false;
  data->isOpenAdCard = false;
  for (int slot = 0; slot < kSlots; ++slot) {
    data->dic_IsPlayed.Set(slot, false);
    data->dic_IsPlayed_Dial.Set(slot, 0);
  }
}

// The order matters. The saved finish time must be judged before RefreshDayTime overwrites it, and
// the countdown needs the new one. The day is cleared before the turntable is brought up to date,
// or ClearDay would wipe the windows just marked as missed.
void WorkerPhysicalShopControl::ParseData() {
  AddMissingSlots();
  JugeDayTimeIsPass();
  CoolingIsFinished();
  RefreshDayTime();
  StartDayTimeCountDown();
}

// Fills gaps without touching slots that have a value. ClearDay and CloseOff change only slots
// that exist, so an absent one would be passed over by both.
void WorkerPhysicalShopControl::AddMissingSlots() {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!data->dic_IsPlayed.Contains(slot)) data->dic_IsPlayed.Set(slot, false);
    if (!data->dic_IsPlayed_Dial.Contains(slot)) data->dic_IsPlayed_Dial.Set(slot, 0);
  }
}

void WorkerPhysicalShopControl::RegisterEvent() {
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &WorkerPhysicalShopControl::ShopCardSystemOpenFunc});
  subscriptions.Add(MSG_GAME_LEVEL_LOADED, {this, &WorkerPhysicalShopControl::TellDialPrizeUnseen});
  // Both handlers hear each tutorial event, and each acts only on its own arrow's id.
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &WorkerPhysicalShopControl::SetTutorialArrow});
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &WorkerPhysicalShopControl::SetPhysicalTutorialArrow});
  if (const Ptr<EventHub>& hub = GameServer::GetInstance().eventHub) {
    hub->notificationHandler->AddListener({this, &WorkerPhysicalShopControl::WorkerDialPush});
  }
}

void WorkerPhysicalShopControl::UnregisterEvent() {
  subscriptions.Clear();
  if (const Ptr<EventHub>& hub = GameServer::GetInstance().eventHub) {
    // Must name the same object and method as the AddListener call in RegisterEvent.
    hub->notificationHandler->RemoveListener({this, &WorkerPhysicalShopControl::WorkerDialPush});
  }
  Scheduler::GetInstance().Unschedule(std::exchange(dayTimeSchedulerId, -1));
}

void WorkerPhysicalShopControl::ShopCardSystemOpenFunc(int systemId, int64_t) {
  if (systemId == AdSystemOpenId && !data->isOpenAdCard) {
    data->isOpenAdCard = true;
    Save();
  } else if (systemId == DialSystemOpenId) {
    // Held in memory only, unlike the advert card's flag, so it starts false in each new store
    // until the message arrives.
    isOpenDial = true;
  }
}

void WorkerPhysicalShopControl::SetTutorialArrow(int id, bool show) {
  if (id == kDialArrowTutorial) isTutorialArrow = show;
}

void WorkerPhysicalShopControl::SetPhysicalTutorialArrow(int id, bool show) {
  if (id == kFreeGiftArrowTutorial) isPhysicalTutorialArrow = show;
}

void WorkerPhysicalShopControl::DialPrizeShown() {
  if (data->dialPrizeUnseen == 0) return;
  data->dialPrizeUnseen = 0;
  Save();
  // Written at once and not just marked, because an amount left in storage would be announced
  // again at the next map.
  SaveTablesNow({GameConstants::STORAGE_TABLE_WORKERPHYSICALSHOP});
}

// The stamina was the player's since the tap; only the wheel's stop, which shows it, was lost.
void WorkerPhysicalShopControl::TellDialPrizeUnseen(int) {
  if (data->dialPrizeUnseen == 0) return;
  // The text needs the amount, so it is built before DialPrizeShown sets it to 0.
  UICommonTools::GetInstance().ShowCommonTips(Localize("转盘中断奖励飘字", data->dialPrizeUnseen));
  DialPrizeShown();
}

void WorkerPhysicalShopControl::Save() { SyncAndMark(static_cast<int>(PlayerProxyType::WorkerPhysicalShop)); }

// Today's counts and prices.

const WorkerPhysicalTableData* WorkerPhysicalShopControl::GetTableData() const {
  return tableData.GetTableData(kWorkerLevelId, data->todayBuyTimes);
}

const WorkerPhysicalTableData_Pay* WorkerPhysicalShopControl::GetPayTableData() const {
  return payTableData.GetTableData(kWorkerLevelId, data->todayPayTimes);
}

// The grant of a product paid for, which may have been bought on an earlier day or count: the row that sells it.
std::optional<WorkerPhysicalShopControl::PayTableData> WorkerPhysicalShopControl::GetPayTableData(
    std::string_view appleShopID) const {
  // Looked up by product alone, without today's count. An unknown product gives no value, not a
  // grant of 0.
  const WorkerPhysicalTableData_Pay* row = payTableData.GetProductData(kWorkerLevelId, appleShopID);
  if (!row) return std::nullopt;
  return PayTableData{.physicalType = row->physicalType, .physicalNum = row->physicalNum};
}

void WorkerPhysicalShopControl::OnBuyTimesAdd() {
  // The new count may select another row in GetTableData, so a purchase has to read its price and
  // stamina before this call. The message carries the raised count, 1 for the first purchase of
  // the day.
  ++data->todayBuyTimes;
  Save();
  Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_BuyPhysicalTimesWithHeroicGold, data->todayBuyTimes);
}

void WorkerPhysicalShopControl::OnPayTimesAdd() {
  ++data->todayPayTimes;
  Save();
}

void WorkerPhysicalShopControl::FiretBuyPhysical() {
  data->firstIsBuyed = true;
  Save();
}

void WorkerPhysicalShopControl::FiretPlayDial() {
  data->firstIsPlayed = true;
  Save();
}

// The advert.

int WorkerPhysicalShopControl::GetAdAward() const {
  const AdTableData* row = AdSystem::GetInstance().GetAdTableData(adId);
  return row ? static_cast<int>(row->EffectNum_1) : kAdAwardWithoutRow;
}

void WorkerPhysicalShopControl::PlayWorerShopAd(const Action<int>& callBack) {
  // Stored before the advert starts, so that it is in place however soon the result comes. A later
  // call replaces a callback left over from an advert that failed.
  adCallBack = callBack;
  AdSystem::GetInstance().PlayAd(adId, {this, &WorkerPhysicalShopControl::PlayAdCallBack});
}

void WorkerPhysicalShopControl::PlayAdCallBack(int adID, bool success) {
  // Results for other adverts and failed ones leave the stored callback untouched.
  if (adID != adId || !success) return;
  // The reward is paid once, whatever the advert reports after.
  if (const Action<int> callBack = std::exchange(adCallBack, {})) callBack(GetAdAward());
}

// The day.

void WorkerPhysicalShopControl::ClearDay() {
  // Resets only what belongs to a day; the first-time flags, the advert card and an unseen prize
  // stay. It leaves the finish time at 0, so RefreshDayTime has to follow, and it does not save.
  data->todayBuyTimes = 0;
  data->todayFinishTime = 0;
  data->todayPayTimes = 0;
  for (auto& [slot, played] : data->dic_IsPlayed) played = false;
  for (auto& [slot, status] : data->dic_IsPlayed_Dial) status = 0;
}

void WorkerPhysicalShopControl::JugeDayTimeIsPass() {
  if (Now() >= data->todayFinishTime) ClearDay();
}

void WorkerPhysicalShopControl::RefreshDayTime() {
  data->todayFinishTime =
      TimeHelper::ConvertDateTime2TimeStamp(DateTime::Now().Date().AddDays(1).ToUniversalTime(), false);
}

// A second a run, the last one second before the day ends. A timer that the last run starts waits a second for its
// own first run, which the scheduler would otherwise reach in the same pass, and so again and again until the clock
// moved.
void WorkerPhysicalShopControl::StartDayTimeCountDown() {
  Scheduler& scheduler = Scheduler::GetInstance();
  scheduler.Unschedule(dayTimeSchedulerId);
  // At least one run, so that UpdateDayTime is reached even when midnight has already come.
  const int64_t runs = std::max<int64_t>(data->todayFinishTime - Now(), 1);
  const int64_t delay = restartingDay ? 1000 : 0;
  dayTimeSchedulerId =
      scheduler.Schedule(delay, 1000, static_cast<int>(std::min<int64_t>(runs, INT32_MAX)),
                         {this, &WorkerPhysicalShopControl::UpdateDayTime}, TimeType::LocalTimeIngorePause);
}

void WorkerPhysicalShopControl::UpdateDayTime(int left) {
  // The argument is the number of runs still to come, and only the last run does any work.
  if (left != 0) return;
  ClearDay();
  // At 23:59:59 the date is still the old one and this gives the same midnight again. The new
  // timer then has a single run, a second later, and that run sets up the full next day.
  RefreshDayTime();
  restartingDay = true;
  StartDayTimeCountDown();
  restartingDay = false;
  Save();
  Notify(MSG_WORKERPHYSICALSHOP_REFRESHVIEW);
}

// The turntable's schedule.

void WorkerPhysicalShopControl::UpdateCollingStampMsg() {
  const int64_t stamp = timeOpenData.GetEndTimeStamp(LocalHour());
  // Most calls find the same boundary, so the record is marked only when it has moved on.
  if (stamp == data->coolingTimeCompleteStamp) return;
  data->coolingTimeCompleteStamp = stamp;
  Save();
}

// Marks a window that has gone by as missed. A slot that was spun keeps status 1, and a second
// call changes nothing, so it can be repeated for the same slot.
void WorkerPhysicalShopControl::CloseOff(int slot) {
  if (bool* played = data->dic_IsPlayed.Find(slot); played && !*played) *played = true;
  if (int* status = data->dic_IsPlayed_Dial.Find(slot); status && *status == 0) *status = 2;
}

// Called every frame by the coin bar, so it saves only what changed.
void WorkerPhysicalShopControl::UpdateCollingMsgNotStamp() {
  const int hour = LocalHour();
  const int index = timeOpenData.GetIndex(hour);
  // Both a window's open hours and the gap before it map to its slot: hours 10 and 11 have index 2
  // and hours 12 and 13 have index 3, all giving slot 1. The slots below it are then over. Outside
  // the day's windows the slot is 0.
  currentIndex = index / 2;
  const bool before = data->isCooling;
  // These copies must be taken before CloseOff runs, since the comparison at the end decides by
  // them whether to save.
  const auto played = data->dic_IsPlayed.Values();
  const auto status = data->dic_IsPlayed_Dial.Values();
  data->isCooling = timeOpenData.GetIsCanPlay(hour);
  for (int slot = 0; slot < currentIndex; ++slot) CloseOff(slot);
  nextTime = timeOpenData.GetNextTimer(hour, index);
  // After the last window currentIndex is 0, so the loop above closes nothing and the slots are
  // closed here.
  if (timeOpenData.IsFinshed(hour)) {
    for (const int slot : data->dic_IsPlayed.Keys()) CloseOff(slot);
  }
  if (before != data->isCooling || played != data->dic_IsPlayed.Values() || status != data->dic_IsPlayed_Dial.Values())
    Save();
}

void WorkerPhysicalShopControl::UpdateCollingAllMsg() {
  Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_PhysicalTurntableState, DialIsOrNotEntry());
  Notify(MSG_WORKERPHYSICALSHOP_REFRESH_DIALTIME);
  UpdateCollingStampMsg();
  UpdateCollingMsgNotStamp();
}

void WorkerPhysicalShopControl::CoolingIsFinished() {
  const int64_t now = Now();
  // A boundary still ahead is waited for; a past one, or the 0 of a new record, brings the state
  // up to date now.
  if (now < data->coolingTimeCompleteStamp) {
    StartUpdateTimer(data->coolingTimeCompleteStamp - now);
  } else {
    UpdateCollingAllMsg();
  }
}

void WorkerPhysicalShopControl::StartUpdateTimer(int64_t seconds) {
  // Zero or negative spans still get one run, so the update in UpdateCollingTime comes about. The
  // upper limit keeps the cast to int from overflowing.
  const int runs = static_cast<int>(std::clamp<int64_t>(seconds, 1, INT32_MAX));
  Scheduler::GetInstance().Schedule(0, 1000, runs, {this, &WorkerPhysicalShopControl::UpdateCollingTime},
                                    TimeType::LocalTimeIngorePause);
}

void WorkerPhysicalShopControl::UpdateCollingTime(int left) {
  if (left != 0) return;
  UpdateCollingAllMsg();
  Notify(MSG_WORKERPHYSICALSHOP_REFRESHVIEW);
}

void WorkerPhysicalShopControl::OnDialPlayed() {
  Notify(MSG_TASK_NOTIFYTASK_PLAYPHYSICALDIAL);
  // currentIndex is not part of the record: it is 0 until UpdateCollingMsgNotStamp has worked it
  // out. Status 1 keeps CloseOff from later turning this slot into a missed one.
  data->dic_IsPlayed.Set(currentIndex, true);
  data->dic_IsPlayed_Dial.Set(currentIndex, 1);
  Save();
  StartUpdateTimer(defaultCoolingTimer);
}

bool WorkerPhysicalShopControl::DialIsOrNotEntry() const {
  const WorkerPhysicalControl* energy = Energy();
  // The open flag is needed beside the slot check: in the gap before a window, currentIndex
  // already names that window, which has not been spun. A missing energy store means no entry.
  return energy && energy->IsCanGetPhysicalByDial() && data->isCooling && !_IsPlayed();
}

bool WorkerPhysicalShopControl::_IsPlayed() const { return data->dic_IsPlayed.GetOr(currentIndex, false); }

// Missed windows count as well, because CloseOff sets the same flag, so this is also true after
// the last window of a day without a spin.
bool WorkerPhysicalShopControl::IsAllPlayed() const {
  for (const auto& [slot, played] : data->dic_IsPlayed) {
    if (!played) return false;
  }
  return true;
}

// The reminders: one a day at each opening hour.
void WorkerPhysicalShopControl::WorkerDialPush(NotificationBody& body) const {
  // Reads the configured starts and not timeOpenData.times, which holds the closing hours too.
  for (const int hour : OpeningHours()) {
    body.AddMsg({.title = Localize("有体力转盘可转时标题"),
                 .message = Localize("有体力转盘可转时描述"),
                 .dateTime = DateTime::Now().Date().AddHours(hour).ToUniversalTime(),
                 .isRepeat = true});
  }
}

}  // namespace fern
