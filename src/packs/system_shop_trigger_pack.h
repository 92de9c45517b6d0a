#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

class SystemShopProxy;
class SystemShopData;

// How often something was triggered in its current period.
class PeriodTriggerLimitData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int64_t periodStartTimeStamp = 0;  // Unix seconds; 0 before the first trigger
  int triggerTimes = 0;
};

// The saved state of the trigger packs.
class HeroicInstanceTriggerPackData : public BaseData {
 public:
  // The fixed countdown of a trigger that fires after so long.
  class ChangelessCDData : public BaseData {
   public:
    void ListFields(FieldList& fields) override;

    int64_t StartTime_PeriodTrigger = 0;
    bool FinishdOnePeriod = false;  // ran out, and has not yet offered a pack
  };

  void ListFields(FieldList& fields) override;

  StorageList<int> ActivityTriggerList;
  StorageDictionary<int, Ptr<PeriodTriggerLimitData>> PeriodTriggerLimitDataDic;
  StorageDictionary<int, int64_t> ShowingPackDic;  // pack → when it was last shown
  int64_t StartTime_PeriodTrigger_ChangelessCD = 0;
  StorageDictionary<int, Ptr<ChangelessCDData>> PeriodTrigger_ChangelessCDDic;
  StorageDictionary<int, int> MergeTimes_Of_AnyArticlesDic;
  StorageDictionary<int, Ptr<PeriodTriggerLimitData>> TriggerPackLimitDataDic;
};

// The packs that game events trigger: which show on each map and for how long, and how often each was offered.
class SystemShop_TriggerPack : public Object {
 public:
  static constexpr int ShowingUpperLimit = 3;

  explicit SystemShop_TriggerPack(SystemShopProxy& proxy);
  ~SystemShop_TriggerPack() override;

  // Asked by the trigger engine.
  bool CanTriggerPackOrNot(int systemShopId);
  bool IsLimitByShowingCount_Common(int levelId, int systemShopId) const;
  void ShowPackOnceTime_Common(int systemShopId);
  void TriggerPackOnceTime(int systemShopId);
  HeroicInstanceTriggerPackData::ChangelessCDData& GetPeriodTriggerData(int triggerId);
  void SetFinishdOnePeriodValue(int triggerId, bool value);
  int GetMergeTimesOfAnyArticle(int triggerId) const;
  void AddMergeTimesOfAnyArticle(int triggerId);
  void TriggerOnceTime_MergeTimesOfAnyArticle(int triggerId);

  // The packs showing on a map, those shown earlier first.
  std::vector<int> GetShowingPackIds(int levelId) const;
  // Restarts the countdowns of the packs showing now, and drops those whose time is over.
  void StartShowingPackCD();
  void BuyTriggerPackOnceTime(int systemShopId);

  bool CheckTriggerPeriodAndTriggerTimes(int systemShopId);
  bool CanTriggerOrNot_Common(int triggerId);
  bool CanTriggerOrNot_Activity(int triggerId) const;
  void TriggerOneTime(int, int) {}

  void RegisterEvent();
  void UnregisterEvent();

 private:
  HeroicInstanceTriggerPackData& Data() const;
  void OnActivityClose(int activityId, int levelId);
  void CountdownCallback(int systemShopId, int remaining);
  void CancelCountdowns();
  bool PeriodTest(PeriodTriggerLimitData& limit, int period, int times) const;

  SystemShopProxy& proxy;
  std::vector<int> m_schedulerIDs;
  Subscriptions subscriptions;
};

}  // namespace fern
