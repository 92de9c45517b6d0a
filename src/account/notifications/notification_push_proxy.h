#pragma once

#include <cstdint>
#include <string>

#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

// The day counts and showings of two prompts: the request to allow notifications, and the request for a rating.
// A count of 0 means that its prompt has not been woken yet.
class NotificationPushData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  std::string LastLoginGameDate_AfterUnlockGroup;  // never written
  std::string LastPopUpPushViewDate;               // never written
  int TotleDays_AfterUnlockGroup = 0;
  int PopUpPushViewTimes = 0;
  int64_t LastLoginGameTimeStamp_AfterUnlockGroup = 0;
  int64_t LastPopUpPushViewTimeStamp = 0;
  int TotleDays_AfterUnlockGroup_appraise = 0;
  int PopUpPushViewTimes_appraise = 0;
  int64_t LastLoginGameTimeStamp_AfterUnlockGroup_appraise = 0;
  int64_t LastPopUpPushViewTimeStamp_appraise = 0;
};

// The store of those counts. Its days are days at Greenwich.
class NotificationPushProxy : public StorageOf<NotificationPushData> {
 public:
  // Counts a new day for each woken prompt.
  void LoginOrNewDay();

  void ActivateTotleDays_AfterUnlockGroup();
  void ActivateTotleDays_AfterUnlockGroup_appraise();
  bool GetTodayHasPopUpPushView() const;
  bool GetTodayHasPopUpPushView_appraise() const;
  void PopUpPushViewOneTimes();
  void PopUpPushViewOneTimes_appraise();
  int GetPopUpPushViewTimes() const { return data->PopUpPushViewTimes; }
  int GetPopUpPushViewTimes_appraise() const { return data->PopUpPushViewTimes_appraise; }
  int GetTotleDays_AfterUnlockGroup() const { return data->TotleDays_AfterUnlockGroup; }
  int GetTotleDays_AfterUnlockGroup_appraise() const { return data->TotleDays_AfterUnlockGroup_appraise; }

  const NotificationPushData& Data() const { return *data; }

 protected:
  void FirstCreateData() override;
};

}  // namespace fern
