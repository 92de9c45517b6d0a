#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/energy/workerphysical_data_table.h"
#include "base/delegate.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"

namespace fern {

class NotificationBody;

// A stamina product sold for money: a row of table_physical_cashbuy.
struct WorkerPhysicalTableData_Pay {
  int id = 0;
  int levelId = 0;  // 9998 for the workers' maps
  int minNum = 0;   // today's cash purchases that the row applies to; -1 and -1 for any count
  int maxNum = 0;
  int PayType = 0;
  float price = 0;
  std::string appShopId;
  int64_t physicalType = 0;  // 1015 worker stamina, 1024 activity stamina
  int physicalNum = 0;
};

// table_physical_cashbuy, by level, each level's rows in table order.
class WorkerphysicalData_Table_Pay {
 public:
  WorkerphysicalData_Table_Pay();

  // The first row of the level that applies to so many purchases today; none when no row does.
  const WorkerPhysicalTableData_Pay* GetTableData(int levelId, int payTimes) const;
  // The row of the level that sells that product.
  const WorkerPhysicalTableData_Pay* GetProductData(int levelId, std::string_view appShopId) const;
  bool ContainsActivityLevelId(int levelId) const { return datas.contains(levelId); }

 private:
  std::map<int, std::vector<WorkerPhysicalTableData_Pay>> datas;
};

// The turntable's opening hours: [start 0, end 0, ..., start 3, end 3], whole local hours, ascending. The interval
// after an even index is open, after an odd one closed; after the last it runs to the first start plus 24.
class WorkerPhysicalDialTimeOpenData {
 public:
  WorkerPhysicalDialTimeOpenData();
  explicit WorkerPhysicalDialTimeOpenData(std::vector<int> hours) : times(std::move(hours)) {}

  bool GetIsCanPlay(int hour) const;
  int GetIndex(int hour) const;
  int GetNextTimer(int hour, int index) const;
  bool IsFinshed(int hour) const;
  // The Unix seconds of the boundary that ends the interval of the hour, today or, after the last end, tomorrow.
  int64_t GetEndTimeStamp(int hour) const;

  std::vector<int> times;

 private:
  // The interval that holds the hour; -1 when none does.
  int IntervalOf(int hour) const;
};

class WorkerPhysicalShopData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int todayBuyTimes = 0;                 // heroic-gold purchases of the gift pack today
  int64_t coolingTimeCompleteStamp = 0;  // the turntable's next boundary
  int64_t todayFinishTime = 0;           // the next local midnight; 0 just after a reset
  bool isCooling = false;                // the turntable is open this hour
  bool isOpenAdCard = false;
  bool firstIsPlayed = false;
  bool firstIsBuyed = false;
  StorageDictionary<int, bool> dic_IsPlayed;      // by slot 0..3: spun or missed
  StorageDictionary<int, int> dic_IsPlayed_Dial;  // by slot: 0 open or to come, 1 spun, 2 missed
  int todayPayTimes = 0;
  int dialPrizeUnseen = 0;  // stamina of a spin whose wheel did not stop in sight: the game ended while it turned
};

// The workers' stamina shop: today's purchase counts, the first gift and the first spin, the advert card, and the
// stamina turntable's four daily windows. Its day ends at the device's local midnight.
class WorkerPhysicalShopControl : public StorageOf<WorkerPhysicalShopData> {
 public:
  static constexpr int AdSystemOpenId = 201;
  static constexpr int DialSystemOpenId = 208;
  static constexpr int kWorkerLevelId = 9998;

  WorkerPhysicalShopControl();
  ~WorkerPhysicalShopControl() override;

  // The rows for today's counts; none when the table has none that fits.
  const WorkerPhysicalTableData* GetTableData() const;
  const WorkerPhysicalTableData_Pay* GetPayTableData() const;
  // The stamina that a cash product buys, for the store's grant: the row that sells it among the workers' rows.
  struct PayTableData {
    int64_t physicalType = 0;
    int physicalNum = 0;
  };
  std::optional<PayTableData> GetPayTableData(std::string_view appleShopID) const;
  void OnBuyTimesAdd();
  void OnPayTimesAdd();

  int AdId() const { return adId; }
  int GetAdAward() const;
  // Plays the stamina advert; the callback gets the stamina only when it was watched to its end.
  void PlayWorerShopAd(const Action<int>& callBack);
  void FiretBuyPhysical();
  void FiretPlayDial();

  bool _IsCooling() const { return data->isCooling; }
  bool _IsOpenAd() const { return data->isOpenAdCard; }
  bool _IsFirstPlayed() const { return data->firstIsPlayed; }
  bool _IsFirstBuyed() const { return data->firstIsBuyed; }
  int64_t _CoolingStamp() const { return data->coolingTimeCompleteStamp; }
  int64_t _DayStamp() const { return data->todayFinishTime; }
  int _BuyTimes() const { return data->todayBuyTimes; }
  const StorageDictionary<int, int>& _DialOpeningTime() const { return data->dic_IsPlayed_Dial; }
  bool _IsOpenDial() const { return isOpenDial; }
  bool IsTutorialArrow() const { return isTutorialArrow; }
  bool IsPhysicalTutorialArrow() const { return isPhysicalTutorialArrow; }
  void ClearTutorialArrow() { isTutorialArrow = false; }
  void ClearPhysicalTutorialArrow() { isPhysicalTutorialArrow = false; }

  // The turntable's schedule, at the device's current local hour.
  void UpdateCollingStampMsg();
  void UpdateCollingMsgNotStamp();
  void UpdateCollingAllMsg();
  void OnDialPlayed();
  bool DialIsOrNotEntry() const;
  bool _DialIsCanEntry() const { return DialIsOrNotEntry(); }
  bool _IsPlayed() const;
  bool IsAllPlayed() const;
  int CurrentIndex() const { return currentIndex; }
  // A spin's stamina is given at the tap and shown when the wheel stops. Until then it is kept here, written with the
  // grant, so that a run ended mid-spin still tells the player at the next map what the spin gave.
  void SetDialPrizeUnseen(int stamina) { data->dialPrizeUnseen = stamina; }
  void DialPrizeShown();
  int DialPrizeUnseen() const { return data->dialPrizeUnseen; }

  // The reminders of the turntable's windows, added when the game goes to the background.
  void WorkerDialPush(NotificationBody& body) const;

  void RegisterEvent() override;
  void UnregisterEvent() override;

 protected:
  void FirstCreateData() override;
  void ParseData() override;

 private:
  void AddMissingSlots();
  void ClearDay();
  void JugeDayTimeIsPass();
  void RefreshDayTime();
  void StartDayTimeCountDown();
  void UpdateDayTime(int left);
  void CoolingIsFinished();
  void StartUpdateTimer(int64_t seconds);
  void UpdateCollingTime(int left);
  void CloseOff(int slot);
  void PlayAdCallBack(int adID, bool success);
  void ShopCardSystemOpenFunc(int systemId, int64_t);
  void TellDialPrizeUnseen(int levelId);
  void SetTutorialArrow(int id, bool show);
  void SetPhysicalTutorialArrow(int id, bool show);
  void Save();

  int adId = -1;
  int defaultCoolingTimer = 0;
  bool isOpenDial = false;
  WorkerphysicalData_Table tableData;
  WorkerphysicalData_Table_Pay payTableData;
  WorkerPhysicalDialTimeOpenData timeOpenData;
  int dayTimeSchedulerId = -1;
  bool restartingDay = false;  // the day timer's last run is starting the next one
  int currentIndex = 0;
  int nextTime = 0;
  Action<int> adCallBack;
  bool isTutorialArrow = false;
  bool isPhysicalTutorialArrow = false;
  Subscriptions subscriptions;
};

}  // namespace fern
