#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "core/time/scheduled_timer.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"

namespace fern {

// The gold turntable's state: the cooling after a spin, the spins of the day, and the adverts watched toward the next
// spin's discount in each activity.
class ActivityDialControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int64_t CoolingEndStamp = 0;  // device seconds; 0 while no cooling runs
  bool isCooling = false;
  int64_t TodayEndStamp = 0;  // the next local midnight
  int TodayPlayerWatchTimes = 0;
  StorageDictionary<int, int> activityTims;  // activity id -> adverts watched
  // The prize of a spin whose wheel is still turning, paid when it stops, or on the next opening when the game ended
  // before that; 0 when none is owed.
  int pendingPrizeId = 0;
  int pendingActivityId = 0;
};

// The gold turntable of the activities: after each spin it cools down for a while, it allows so many spins a day, and
// each advert watched lowers the next spin's price in its activity. The cooling and the day are shared by all
// activities.
class ActivityDialControl : public StorageOf<ActivityDialControlData> {
 public:
  ActivityDialControl();
  ~ActivityDialControl() override;

  bool IsPassMaxTimes() const { return data->TodayPlayerWatchTimes >= _defaultMaxTimes; }
  bool _IsCooling() const { return data->isCooling; }
  int64_t _CoolingStamp() const { return data->CoolingEndStamp; }
  int TodayTimes() const { return data->TodayPlayerWatchTimes; }

  // A spin was made: it counts for the day and starts the cooling.
  void OnActivityDialCooling(int activityId);
  int GetActivityMiunsTimes(int activityId) const;
  void ClearActivityMinusPrice(int activityId);
  // The callback hears true once the advert has been watched to the end and counted.
  void PlayAd(int activityId, int adId, const Action<bool>& callback);
  // The prize drawn by a spin, owed until its wheel stops.
  void SetPending(int activityId, int prizeId);
  std::optional<std::pair<int, int>> Pending() const;
  void ClearPending();

 protected:
  void FirstCreateData() override;
  void ParseData() override;

 private:
  void JugeDayTimeIsPass();
  void RefreshDayTime();
  void StartDayTimeCountDown();
  void UpdateDayTime();
  void StartUpdateTimer(int64_t seconds);
  void UpdateCollingTime();
  void CoolingIsFinished();
  void PlayAdCallBack(int adId, bool success);
  void AddActivities();

  int _defaultCoolingTimer;
  int _defaultMaxTimes;
  ScheduledTimer dayTime;
  ScheduledTimer cooling;
  int adid = -1;
  int activityid = -1;
  Action<bool> callback;
};

// One prize of the gold turntable: a currency when its Type is a token, else so many of an article for a map.
struct ActivityGoldTurntableTableData {
  int activityId = 0;
  int64_t type = 0;
  int id = 0;  // its last digit gives its slot on the wheel
  int num = 0;
  int target = 0;
  int weight = 0;
  int iconId = -1;
  int awardID = 0;
};

// The prizes of table_gold_turntable, by activity, in table order.
class ActivityGoleTurntable {
 public:
  ActivityGoleTurntable();

  std::optional<ActivityGoldTurntableTableData> GetTableData(int activityId, int id) const;
  std::vector<int> GetIds(int activityId) const;
  // Ids x01 to x10 stand on slots 0 to 9.
  static int SlotOf(int id) { return id % 10 == 0 ? 9 : id % 10 - 1; }

 private:
  OrderedMap<int, OrderedMap<int, ActivityGoldTurntableTableData>> datas;
  OrderedMap<int, std::vector<int>> ids;
};

}  // namespace fern
