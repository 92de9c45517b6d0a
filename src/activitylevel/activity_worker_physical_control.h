#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/event.h"
#include "core/bus/subscriptions.h"
#include "core/time/scheduled_timer.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"

namespace fern {

enum class ActivityState;
enum class MonitorOperation;
class WorkerphysicalData_Table;
class WorkerphysicalData_Table_Pay;
struct WorkerPhysicalTableData;
struct WorkerPhysicalTableData_Pay;
namespace BI {
enum class ObtainPath;
}

// One activity's stamina. Stamps are seconds of the device's clock.
class ActivityWorkerPhysicalData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int activityWorkerPhysical = 0;
  int activityWorkerPhysicalUpperLimit = 0;
  int64_t lastTimekeepingStamp = 0;  // when the running period began; 0 while there is none
  int todayBuyTimes = 0;             // purchases for the activity's gold today
  int todayPayTimes = 0;             // purchases for money today
};

class AllActivityWorkerPhysicalData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageDictionary<int, Ptr<ActivityWorkerPhysicalData>> dic_activityWorkerPhysicalData;  // by activity id
  int64_t todayFinishTime = 0;  // the next midnight, when the daily counts start again
};

// The workers' stamina on an activity's map: each activity whose map has stamina prices keeps its own, full when the
// activity starts, regained a point each period up to its limit, and dropped with the activity. The activity level
// binds the one of the activity being played; only that one is spent, bought and shown.
class ActivityWorkerPhysicalControl : public StorageOf<AllActivityWorkerPhysicalData> {
 public:
  ActivityWorkerPhysicalControl();
  ~ActivityWorkerPhysicalControl() override;

  // Adds or spends stamina of the bound activity. False when refused, and always without a bound activity.
  bool ActivityWorkerPhysicalOperation(int num, MonitorOperation operation, BI::ObtainPath path);

  // The activity level's entry and exit bind and drop the current activity's record.
  void EntryActivity();
  void ExitActivity();
  // Adds what every record has regained since its stored time, and brings the bound one's live value in line.
  void CalculateWorkerPhysical();

  // The bound activity's stamina and its cap (0 without one), and the running period of its recovery.
  int _WorkerPhysical() const;
  int _WorkerPhysicalUpperLimit() const;
  bool IsFixesCountDowning() const { return isFixesCountDowning; }
  int64_t _LastTimerKeepingStamp() const;
  int _DefaultreplyWorkerPhysicalTimer() const { return _defaultreplyWorkerPhysicalTimer; }
  int64_t _DayStamp() const { return data->todayFinishTime; }
  int CurrentActivityId() const { return currentActivityId; }
  int CurrentLevelId() const { return currentLevelId; }
  bool HasRecord(int activityId) const { return data->dic_activityWorkerPhysicalData.Contains(activityId); }

  // The stamina shop: the price row for today's purchases so far, and counting them.
  const WorkerPhysicalTableData* GetTableData() const;
  void OnBuyTimesAdd();
  // The stamina that a cash product buys in the activity, and counting its purchase.
  struct PayTableData {
    int64_t physicalType = 0;
    int physicalNum = 0;
  };
  std::optional<PayTableData> GetPayTableData(std::string_view appleShopID) const;
  // The cash row for today's purchases so far; none while nothing is sold for money.
  const WorkerPhysicalTableData_Pay* GetPayTableData() const;
  void OnPayTimesAdd();
  // The advert that gives stamina: the callback receives what it gives.
  int GetAdId() const { return AdId; }
  void PlayWorerShopAd(const Action<int>& callback);
  int GetAdAward() const;
  void SendBI(int goldbeanvalue, int physicalvalue);

  // A listener of the figure and its value.
  using delActivityWorkerPhysicalNotify = Action<int64_t, int>;
  void AddActivityWorkerPhysicalNotifyListen(const delActivityWorkerPhysicalNotify& listener) {
    _onActivityWorkerPhysicalNotify.Add(listener);
  }
  void RemoveActivityWorkerPhysicalNotifyListen(const delActivityWorkerPhysicalNotify& listener) {
    _onActivityWorkerPhysicalNotify.Remove(listener);
  }

  void LoadArchived() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  // The live value of the bound record; every change of it runs OnActivityWorkerPhysicalValueChanged.
  void SetMonitor(int value);
  void OnActivityWorkerPhysicalValueChanged(int value);
  void RefreshFixedTime();
  void StartFixedTimeCountDown();
  void UpdateFixedTime(int left);
  void OnActivityOpen(int activityId, ActivityState state);
  void OnActivityClose(int activityId, int levelId);
  void PhysicalUpLimit(int physicalUpLimit, int activityPhysicalLimit);
  void PhysicalNotEnough();
  void StartDayTimeCountDown(int64_t delayMilliseconds = 0);
  void UpdateDayTime(int left);
  void RefreshDayTime();
  void ResetDailyCounts();
  void PlayAdCallBack(int adId, bool success);

  int AdId;
  int _defaultreplyWorkerPhysicalTimer;
  std::unique_ptr<WorkerphysicalData_Table> tableData;
  std::unique_ptr<WorkerphysicalData_Table_Pay> payTableData;
  Ptr<ActivityWorkerPhysicalData> currentActivityData;
  int Monitor = 0;
  bool isFixesCountDowning = false;
  ScheduledTimer fixedTime;
  ScheduledTimer dayTime;
  Action<int> adCallBack;
  int currentLevelId = -1;
  int currentActivityId = -1;
  Event<void(int64_t, int)> _onActivityWorkerPhysicalNotify;
  Subscriptions subscriptions;
};

}  // namespace fern
