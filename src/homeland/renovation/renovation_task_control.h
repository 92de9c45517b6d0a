#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bi_parameters.h"
#include "core/bus/subscriptions.h"
#include "homeland/renovation/renovation_task_reward_tabel_data.h"
#include "newhome/tasks/new_home_lane_task_group_table_data.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

class UIRewardViewModel;
enum class SignalType;

class RenovationTaskControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  // Each task that waits for its unlock switches: switch kind -> satisfied.
  StorageDictionary<int, StorageDictionary<int, bool>> WaitUnlockTaskIds;
  // Unlocked and not yet completed, the most recently unlocked first.
  StorageList<int> UnLockedTaskIds;
  // In completion order, each once.
  StorageList<int> CompleteTaskIds;
  // The clover that completed tasks have cost, in all.
  int SpendFourLeafNum = 0;
  // The spending stage whose reward is the next to be handed out.
  int RewardReceivStage = 1;
  // Completed tasks whose reward has not been credited yet, each once. An id leaves when its popup credits it.
  StorageList<int> WaitSendRewardIds;
};

// The design tasks of the home's decoration: which wait for their unlock switches, which are offered, which are done,
// what they have cost in clover, and which spending-stage reward is due. Tasks open with the design schedule's stages,
// complete when paid for (at once, after their story, or on a furnishing chosen in the avatar chooser), and hand out
// their rewards through the reward popup, which credits each once.
class RenovationTaskControl : public BaseStorage {
 public:
  RenovationTaskControl();

  const RenovationTaskControlData& RuntimeData() const { return *m_data; }

  // The detail popup's payment: `num` clover, or -1 for a task that costs none.
  void TaskComplete(int taskId, int num);
  bool RenovationTaskIsComplete(int taskId) const;
  // Also true of a group without tasks.
  bool RenovationTaskGroupIsComplete(int groupId) const;
  // The unlocked tasks, in their order.
  std::vector<int> CurrentOnGoingTasks() const;
  // A design task can be completed now. Always false: design tasks light no badge.
  bool JudgeCanCompleteTask() const { return false; }
  // The clover that a completion waiting for its story or its furnishing will still take; 0 when none waits.
  int PendingCloverCost() const { return needNum > 0 ? needNum : 0; }

  // Shows or hides a task's mark in the scene.
  void SendHudNotify(bool isShow, int taskID);
  void SendAllUnlockHudNotify(bool isShow);
  // Every task reward still owed, and the due stage reward, each queued once.
  void SendAllReward();
  // The developer console's unlock.
  void AddUnlockTaskId(std::string_view taskId);

  // For the stage bar of the detail popup.
  int rewardTargetStage = 1;
  RenovationTaskRewardTabelData tableData;
  // Whether the world map's decoration card shows its guide arrow; the card clears it.
  bool isTutorialArrow = false;

 protected:
  BaseData* bData() const override { return m_data.Get(); }
  void FirstCreateData() override;
  void ParseData() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  void CompeteTask(int taskId, bool isSend);
  void PlayerTimeLine(const std::string& timelineName);
  void UnlockTaskByTaskSw(int taskSwId, int currentId);
  void UnlockTask();
  void SendOperationNotify(int taskID);
  void SendRenovationTaskCompleteBI(int taskId, int count);
  void SendTaskReward(int taskId);
  void SendStageReward();
  void OnTaskRewardCredited(int taskId);
  // Closing a stage gift used to advance the stage; it now advances once the gift is credited.
  void AddReceiveStage(int stage);
  void SaveNow();

  void OnOpenTaskGroup(int scheduleId);
  void OnMapGroupUnlock(int groupId);
  void OnReceiveSignal(const std::string& storyName, SignalType type, const std::string& param1,
                       const std::string& param2, const std::string& param3);
  void OnAvatarConfirm(int puddleId, int articleId, int taskId);
  void OnAvatarCancel(int puddleId, int taskId);
  void SetTutorialArrow(int id, bool isShow);

  Ptr<RenovationTaskControlData> m_data = Make<RenovationTaskControlData>();
  std::string taskTableName = "table_design_task";
  NewHomeLaneTaskGroupTableData groupTableData;
  OrderedMap<int, std::vector<int>> taskSwIds;
  std::vector<int> unlockIds;
  int currentWaitCompleteTaskId = -1;
  int needNum = -1;
  std::string currentPlayingTimelineName;
  BIParameters m_parameters;
  // Rewards whose popup is open or queued in this run, so that a second hand-out does not queue them again.
  std::vector<int> queuedRewardIds;
  int queuedStage = -1;
  Subscriptions subscriptions;
};

}  // namespace fern
