#pragma once

#include <functional>
#include <string>

#include "base/delegate.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "tasks/base_task_statistical.h"
#include "tasks/task_model.h"

namespace fern {

class SceneManager;

// The three task slots of every level that has been visited.
class TaskControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override { fields.Add("taskDatas", taskDatas); }

  StorageDictionary<int, TaskList> taskDatas;
};

// The saved tasks of each level: built from the level table on the first visit, refreshed from it on later visits of
// ordinary levels, and skipped by adverts on the homeland.
class TaskControl : public StorageOf<TaskControlData> {
 public:
  TaskControl();

  TaskControlData& Data() { return *data; }
  // The level's slots, built or refreshed first.
  TaskList& GetLevelTaskDatas(int levelId);
  // An empty record for "-1" or a row without an aim.
  Ptr<TaskModel> GetLevelTaskModel(int levelId, std::string_view taskId) const;
  static TaskType GetTaskType(std::string_view taskId);
  static TaskAimType GetTaskAimType(std::string_view taskId);
  // So that the next visit builds the level's slots afresh. The awards of tasks done and not claimed are mailed home.
  void ResetLevelTask(int levelId);
  void SetLeveldata(int levelId, int index, const Ptr<TaskModel>& task);
  int GetTaskIndex(const TaskModel& task) const;

  // Advert skips of homeland tasks.
  int SkipAdvertId() const { return AdId; }
  bool TaskAdIsReady(const TaskModel& task) const;
  void PlayerTaskAd(const TaskModel& task);
  void PlayAdCallBack(int adId, bool success);
  // The advert that helps homeland tasks along.
  int TaskAdId() const { return AdId; }

 private:
  void FirstCreateData() override { data->taskDatas.Clear(); }
  void ParseData() override;
  void SendUnclaimedAwards(const TaskList& tasks) const;

  int m_levelId = 0;
  int AdId = -1;
  int m_index = -1;
};

// Keeps the current map's slots: completes them, pays those received at once, puts follow-ups in their place, and
// answers the task views.
class LevelTaskStatistical : public BaseTaskStatistical {
 public:
  using TasksAnswer = Action<TaskList*>;

  void Init() override;
  void Release();
  void GetTaskData(int levelId) override;
  void SetSceneManager(const Ptr<SceneManager>& scene) override { m_sceneManager = scene; }
  void RefreshTaskProgrressCallback(TaskModel& task, int addNum) override;

  void RefreshCurrentTasks(std::string taskId, TaskType type, int index);
  void SetTaskStuat(std::string taskId, TaskStuta state);
  void GetTasks(TaskType type, std::string levelId, TasksAnswer answer);

 private:
  int NormalCells() const;

  Ref<SceneManager> m_sceneManager;
  Subscriptions subscriptions;
};

}  // namespace fern
