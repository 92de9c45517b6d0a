#pragma once

#include <cstdint>

#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"

namespace fern {

// One advert's plays on the player's latest login day.
class AdProxyItemData : public BaseData {
 public:
  AdProxyItemData() = default;
  AdProxyItemData(int id, int days, int times) : adID(id), lastPlayDays(days), todayPlayTimes(times) {}
  void ListFields(FieldList& fields) override;

  int adID = 0;
  int lastPlayDays = 0;  // the login-day count at the last counted play
  int todayPlayTimes = 0;
};

class AdProxyData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageDictionary<int, Ptr<AdProxyItemData>> adProxyItemDatas;
  int clickAdButtonTimes = 0;  // plays handed to the plug-in, ever
  int dropCount = 0;           // advert drops from merges on the date of timestamp
  int64_t timestamp = 0;       // milliseconds: the first advert drop of that date; 0 before any
  int showTrackingTipsViewTimes = 0;
  int numberOfRejection = 0;
};

// The player's saved advert counts. Daily caps start again when the player's login-day count changes.
class AdProxy : public StorageOf<AdProxyData> {
 public:
  // Whether the advert is under its cap today; without a row the cap is 0.
  bool CheckTodyPlayTimes(int adID);
  int GetTodayPlayTimes(int adID);
  // Counts a shown advert, and saves.
  void PlayAdOnceTime(int adID);
  void ClickAdButtonOnceTime() { ++data->clickAdButtonTimes; }
  void ShowTrackingTipsViewOnceTime() { ++data->showTrackingTipsViewTimes; }
  AdProxyItemData& GetAdProxyItemData(int adID);
  void SaveData();
  void ReadTableData();

  // The day's allowance of advert drops from merges: by the calendar date of the given milliseconds.
  bool CanDropAdInMerge(int64_t currentTime, bool& sameDate) const;
  void ResetDropAdInMerge(int64_t currentTime);
  void IncreaseDropTimes() { ++data->dropCount; }

 private:
  void FirstCreateData() override;
  static int LoginDays();

  int m_NumOfRejection = 0;
};

}  // namespace fern
