/*
 * Keeps a day count and a showing count for each of two prompts, with separate time stamps. A day
 * count stays 0 until its Activate method starts it; from then on LoginOrNewDay raises it when the
 * date has changed since the last stamp. The PopUp methods record a showing, and the GetToday
 * methods compare its stamp with the present date.
 */
#include "account/notifications/notification_push_proxy.h"

#include "persistence/base_data.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

int64_t Now() { return platform::Clock::UnixSeconds(); }

// The year is not compared: a day a year later is the same day.
bool SameMonthAndDay(int64_t first, int64_t second) {
  const platform::CivilTime a = platform::CivilTime::FromSeconds(first);
  const platform::CivilTime b = platform::CivilTime::FromSeconds(second);
  return a.month == b.month && a.day == b.day;
}

void CountDay(int& days, int64_t& stamp) {
  if (days <= 0) return;
  const int64_t now = Now();
  // Adds one however long the gap: a count of 4 stamped on 3 March becomes 5 on 10 March. A second
  // call on the same day adds nothing.
  if (!SameMonthAndDay(now, stamp)) ++days;
  stamp = now;
}

void Activate(int& days, int64_t& stamp) {
  if (days > 0) return;
  // The day of waking is day 1, and its stamp keeps LoginOrNewDay from counting that day again. A
  // prompt already woken keeps its count.
  days = 1;
  stamp = Now();
}

// A stamp of 0 reads as 1 January 1970, so without the first test a prompt never shown would seem
// shown on every 1 January.
bool ShownToday(int64_t stamp) { return stamp > 0 && SameMonthAndDay(stamp, Now()); }

}  // namespace

void NotificationPushData::ListFields(FieldList& fields) {
  fields.Add("LastLoginGameDate_AfterUnlockGroup", LastLoginGameDate_AfterUnlockGroup);
  fields.Add("LastPopUpPushViewDate", LastPopUpPushViewDate);
  fields.Add("TotleDays_AfterUnlockGroup", TotleDays_AfterUnlockGroup);
  fields.Add("PopUpPushViewTimes", PopUpPushViewTimes);
  fields.Add("LastLoginGameTimeStamp_AfterUnlockGroup", LastLoginGameTimeStamp_AfterUnlockGroup);
  fields.Add("LastPopUpPushViewTimeStamp", LastPopUpPushViewTimeStamp);
  fields.Add("TotleDays_AfterUnlockGroup_appraise", TotleDays_AfterUnlockGroup_appraise);
  fields.Add("PopUpPushViewTimes_appraise", PopUpPushViewTimes_appraise);
  fields.Add("LastLoginGameTimeStamp_AfterUnlockGroup_appraise", LastLoginGameTimeStamp_AfterUnlockGroup_appraise);
  fields.Add("LastPopUpPushViewTimeStamp_appraise", LastPopUpPushViewTimeStamp_appraise);
}

void NotificationPushProxy::FirstCreateData() {
  // Sets the first prompt's numbers only; the starting zeros of the _appraise fields come from the
  // class's own initialisers.
  data->TotleDays_AfterUnlockGroup = 0;
  data->PopUpPushViewTimes = 0;
  data->LastLoginGameTimeStamp_AfterUnlockGroup = 0;
  data->LastPopUpPushViewTimeStamp = 0;
}

void NotificationPushProxy::LoginOrNewDay() {
  CountDay(data->TotleDays_AfterUnlockGroup, data->LastLoginGameTimeStamp_AfterUnlockGroup);
  CountDay(data->TotleDays_AfterUnlockGroup_appraise, data->LastLoginGameTimeStamp_AfterUnlockGroup_appraise);
}

void NotificationPushProxy::ActivateTotleDays_AfterUnlockGroup() {
  Activate(data->TotleDays_AfterUnlockGroup, data->LastLoginGameTimeStamp_AfterUnlockGroup);
}

void NotificationPushProxy::ActivateTotleDays_AfterUnlockGroup_appraise() {
  Activate(data->TotleDays_AfterUnlockGroup_appraise, data->LastLoginGameTimeStamp_AfterUnlockGroup_appraise);
}

bool NotificationPushProxy::GetTodayHasPopUpPushView() const { return ShownToday(data->LastPopUpPushViewTimeStamp); }

bool NotificationPushProxy::GetTodayHasPopUpPushView_appraise() const {
  return ShownToday(data->LastPopUpPushViewTimeStamp_appraise);
}

void NotificationPushProxy::PopUpPushViewOneTimes() {
  // The showing count and its stamp change together, so GetTodayHasPopUpPushView is true for the
  // rest of the day.
  ++data->PopUpPushViewTimes;
  data->LastPopUpPushViewTimeStamp = Now();
}

void NotificationPushProxy::PopUpPushViewOneTimes_appraise() {
  ++data->PopUpPushViewTimes_appraise;
  data->LastPopUpPushViewTimeStamp_appraise = Now();
}

}  // namespace fern
