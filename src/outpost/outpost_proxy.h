#pragma once

#include <optional>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "core/util/simplex_monitor.h"
#include "outpost/outpost_data.h"
#include "outpost/outpost_tables.h"
#include "persistence/base_storage.h"
#include "tasks/task_model.h"

namespace fern {

class NotificationBody;

// The player's progress in the four outposts: each a chapter of plans, passed in order when the plan's three tasks
// are done and the outpost's levels hold its stars together; the last plan opens the next outpost. It also keeps each
// outpost's level list, its replaced levels and its three timed prizes.
class OutpostProxy : public BaseStorage {
 public:
  using PlanListener = Action<int, int>;  // (plan id, outpost id)

  OutpostProxy();

  void Release();

  // Records.
  Ptr<OutpostChapterData> ChapterData(int outpostId) const { return outpostData->GetOutpostData(outpostId); }
  Ptr<OutpostChapterData> currChapterData() const { return ChapterData(currOutpostId); }

  // Plans and unlocking.
  SimplexMonitor<int>* PlanId(int outpostId) const;
  int GetPlanId(int outpostId) const;
  int GetMaxUnlockOutpostId() const;
  int getMaxUnlockPlanId() const { return GetPlanId(GetMaxUnlockOutpostId()); }
  bool IsOutpostLocked(int outpostId) const;
  bool IsFirstOutpostIsComplete() const { return GetPlanId(GetMaxUnlockOutpostId()) > 108; }
  bool IsPlanPassed(int planId) const;
  // Passes every plan of the outpost whose tasks are done and whose stars suffice, and opens the next outpost after
  // the last.
  void CheckPlanIdChange(int outpostId);
  int GetCurrOutpostAllLevelStars(int outpostId) const;
  // The stars won in the levels of an outpost.
  int ChapterStars(int outpostId) const { return GetCurrOutpostAllLevelStars(outpostId); }
  void AddChangeListener(const PlanListener& listener) { onModify.Add(listener); }
  void RemoveChangeListener(const PlanListener& listener) { onModify.Remove(listener); }
  // Tells the listeners every outpost's plan, locked or not.
  void TriggerPlanNotification();

  // Cutscene steps.
  int GetTargetStepId(int outpostId) const;
  int GetCurrStepId() const { return GetTargetStepId(currOutpostId); }
  bool HasTimelineStep(int outpostId) const;
  int GetOutpostPlanId(int outpostId) const;

  // The tasks of the current outpost's plan; null without a record or a list.
  TaskList* GetCurrOutpostTask() const;

  // Level lists and replaced levels.
  const std::vector<int>& GetLevelIds(int outpostId) const;
  bool IsHasLevelID(int outpostId, int levelId) const;
  // -1 for a level of no outpost.
  int GetOutpostId(int levelId) const;
  // The same, with nothing for a level of no outpost.
  std::optional<int> OutpostOfLevel(int levelId) const {
    const int outpost = GetOutpostId(levelId);
    return outpost == -1 ? std::nullopt : std::optional<int>(outpost);
  }
  bool ReplaceLevel(int outpostId, int replacedId, int replacementId);
  int GetMaxLevelId(int outpostId) const;
  int GetMaxUnlockLevelId() const { return GetMaxLevelId(GetMaxUnlockOutpostId()); }

  // Prize slots.
  std::vector<Ptr<UIOutpostRewardData>>* RewardDatas(int outpostId);
  bool JudgeRewardAllReceived(int outpostId) const;
  int GetMinTimerRewardIndex(int outpostId) const;
  bool OutpostRewardAdIsReady(int outpostId) const;
  void PlayOutpostAd(int outpostId);
  void PlayAdCallBack(int adId, bool success);
  NotificationBody& GetRewardCompleteTime_1(NotificationBody& body) const;
  NotificationBody& GetRewardCompleteTime_2(NotificationBody& body) const;

  // The saved root, read and written directly by the outpost and level screens.
  Ptr<OutpostData> outpostData = Make<OutpostData>();
  OutpostTableLogic table;
  int currOutpostId = 0;  // the outpost the player is in
  OrderedMap<int, std::vector<int>> outpostLevelIds;
  OutPostPrizeData outpostPrizeTabData;
  OrderedMap<int, std::vector<Ptr<UIOutpostRewardData>>> dic_rewardDatas;
  OrderedMap<int, OrderedMap<int, int>> dic_replaceLeveids;
  bool IsUnlockNewLevel = false;
  int FinallyCompleteLevelId = 0;
  int AdId = -1;
  int playAdOutpostId = -1;

 protected:
  BaseData* bData() const override { return outpostData.Get(); }
  void FirstCreateData() override;
  void LoadArchived() override;
  void SerializeRunTimeData() override;

 private:
  void InitLevelIds();
  Ptr<OutpostChapterData> FirstCreateChapterData(int outpostId);
  void SetParseData(const Ptr<OutpostChapterData>& record);
  void AddRewardData(OutpostChapterData& record);
  bool CurrentStarsIdEnough(const OutpostChapterData& record) const;
  void OnChange(int planId, int outpostId);
  NotificationBody& RewardCompleteTime(NotificationBody& body, int outpostId, const char* failure) const;

  Event<void(int, int)> onModify;
  OrderedMap<int, Ptr<SimplexMonitor<int>>> planIdDict;
};

}  // namespace fern
