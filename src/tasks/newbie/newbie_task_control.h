#pragma once

#include <string_view>

#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "tasks/task_model.h"

namespace fern {

class NewbieTaskControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool isOpen = false;
  // The chain's final gift, earned by the last claim and saved with it, until the reward popup has credited it.
  bool finalGiftOwed = false;
  StorageList<int> AllTaskIds;                  // every row met so far, in the order first met
  StorageDictionary<int, TaskList> taskModels;  // the unlocked tasks, by stage
};

// The newbie chain: seven stages of beginner tasks, each unlocked by a home level once the chain has opened.
class NewbieTaskControl : public StorageOf<NewbieTaskControlData> {
 public:
  NewbieTaskControlData& RunTimeData() { return *data; }
  bool IsOpen() const { return data->isOpen; }
  // Every unlocked task of every stage: the stages' own records.
  TaskList& GetNewbieTasks() { return statisticalTasks; }
  TaskList* GetTaskModels(int level) { return data->taskModels.Find(level); }
  bool LevelAllTaskIsComplete(int levelId) const;
  bool NewBieAllTaskIsComplete() const;
  bool LevelIsHasCanReceived(int levelId) const;
  bool NewBieHasCanReceived() const;
  int GetReceivedTaskCount() const;
  void NotifyNewBieBI(std::string_view taskId, int award);
  void NotifyTaskTab(int type);
  // After the last claim of the table: the gift is owed from the claim's own save on, and the map's reward popup
  // shows and credits it. A gift still owed at the next load, after a quit during the popup, is shown again then.
  void OweFinalGift() { data->finalGiftOwed = true; }
  void SendFinalGift();

  static constexpr int kStages = 7;

 private:
  void FirstCreateData() override;
  void ParseData() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;

  void DailyTaskSystemOpenFunc(int id, int64_t time);
  void LevelChanged(int beforeLevel, int currentLevel);
  void CompariTable();
  void UnlockTasks();
  void CreateDailytaskDatas(int taskId, int level);
  bool ContainsTaskModel(int level, int taskId) const;
  void AddStatisticalTask();
  bool StatisticalContainsTask(int taskId) const;
  static TaskAimType GetTaskAimType(std::string_view taskId);
  void SpecialDispose();
  int GetCompleteAndReceivedTaskCount() const;

  TaskList statisticalTasks;
  Subscriptions subscriptions;
};

}  // namespace fern
