#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "newhome/tasks/new_home_lane_task_group_table_data.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "tasks/task_model.h"

namespace fern {

// Every task of the new homeland's chain, in one of its collections.
class NewHomelandTaskData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  // Each locked task, with one flag for each of its conditions: whether it has been met.
  StorageDictionary<int, StorageDictionary<int, bool>> LockedTaskIds;
  // The tasks in progress, the newest first.
  TaskList UnLockedTaskIds;
  StorageList<int> CompleteTaskIds;
  StorageList<int> SkipTaskIds;
  // Completed tasks whose rewards have not been paid yet: each is paid once, by its popup's tap, or unseen at logout;
  // a popup hidden unseen shows again.
  StorageList<int> RewardOwedTaskIds;
};

// The new homeland's chain of tasks: unlocks them as their conditions are met, makes their records, announces them,
// and finishes them once they are complete.
class NewHomelandTaskControl : public BaseStorage {
 public:
  NewHomelandTaskControl();

  const NewHomelandTaskData& RuntimeData() const { return *m_data; }
  // The live list of tasks in progress.
  TaskList& GetNewHomelandTasks() { return m_data->UnLockedTaskIds; }
  const NewHomelandTaskData* Record() const { return m_data.Get(); }
  std::vector<int> GetNewUnlockIds() const { return unlockIds; }

  // Whether the task has come up: it is no longer locked, or the table has no such task.
  bool TaskIsArise(int taskId) const;
  bool CheckTaskIsFinished(int taskId) const;
  // Whether the task is one of the chain's special ones, with its own completion screen.
  bool IsSpecialTask(int taskId) const;
  void OnNewHomeTaskComplete(int levelId, int taskId);
  // The developer's unlock: one task's conditions, or every task's for -1.
  void UnlockAllNewHomeTask(int taskId);
  void SendNewHomeTaskBI(std::string_view eventName, int taskId);

  // Rewards owed. Paying takes the task off the list first, so that nothing pays it twice.
  bool RewardOwed(int taskId) const;
  bool TakeOwedReward(int taskId);
  // Opens the completion popup again for each reward still owed, once a run: after a restart they wait to be taken.
  void ReopenOwedRewards();
  // A popup that went down unseen: the next reopening shows it again, while its reward is still owed.
  void ShowAgain(int taskId);
  // Pays every reward still owed, without a popup: at logout. A quit leaves them owed, and the next start shows their
  // popups again, as after a kill.
  void PayOwedRewards();
  // Where each reward slot's icon stands on the screen, for its flight to the currency bar; none, and it does not fly.
  using RewardOrigin = std::function<std::optional<Vec3>(int slot)>;
  // The task's rewards, paid at once.
  static void PayTaskRewards(std::string_view tableName, int taskId, const RewardOrigin& from = {});
  // Pays a finished task's rewards if they are still owed, and saves; false when they were paid already. A task of
  // another chain is not kept here and is paid as asked.
  bool PayOwedReward(std::string_view tableName, int taskId, const RewardOrigin& from = {});

 protected:
  BaseData* bData() const override { return m_data.Get(); }
  void FirstCreateData() override;
  void ParseData() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  static TaskAimType GetTaskAimType(int taskId);
  void LevelIdsCompareToTable();
  void RemewDeleteId(const std::vector<int>& tableIds);
  Ptr<TaskModel> GetModel(int taskId) const;
  bool JudgeUnLockedTaskIdsIsHasTask(int taskId) const;
  void UnlockTask();
  void SkipTask(int taskId);
  void JudgeIsOrNotCreateTask(int taskId);
  void CreateTask(int taskId);
  void UnlockTaskByTaskSw(int switchType, int value);
  void Announce();
  void SrartStoryLine(int moment, int taskId);
  void DeleteCompletedTask(int taskId);
  void AddSpecialTask();
  void SaveNow();

  void OnMapGroupUnlock(int groupId);
  void OnArticleCreate(int spriteId);
  void LevelChanged(int before, int now);

  Ptr<NewHomelandTaskData> m_data = Make<NewHomelandTaskData>();
  NewHomeLaneTaskGroupTableData tableData;
  std::string table_Name = "table_task_newhome";
  std::vector<int> specialTask;
  std::vector<int> unlockIds;
  OrderedMap<int, std::vector<int>> taskSwIds;
  std::vector<int> reopened;
  Subscriptions subscriptions;
};

}  // namespace fern
