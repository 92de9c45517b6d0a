#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "tasks/task_model.h"

namespace fern {

// The day's tasks, and how far the five-day strip of all-clear awards has come.
class DailyTaskControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int completeDays = 0;         // all-clear awards received in this cycle of five
  int64_t todayFinishTime = 0;  // the coming local midnight, in Unix seconds
  TaskList taskDatas;
  bool isOpen = false;  // the feature has opened for this player
};

// One row of the daily tasks' table, as the draw sees it.
struct TaskEveryDayTableData {
  std::string taskId;
  int isFixed = 0;  // 1 every day, 2 drawn by weight
  int Weight = 0;
  int UnlockLv = -1;  // the home level from which it may come; -1 always
};

class TaskEveryDayTable {
 public:
  TaskEveryDayTable() { Init(); }
  void Init();
  // One day's draw: the unlocked fixed rows in table order, then as many drawn ones as the count leaves room for.
  std::vector<std::string> GetDailyTaskID(int count) const;

 private:
  void GetRandomTask(const std::vector<const TaskEveryDayTableData*>& candidates, int wanted,
                     std::vector<std::string>& ids) const;

  bool m_hasInit = false;
  std::vector<TaskEveryDayTableData> taskEveryDayTableDatas;
};

// The daily tasks: a fresh set at every local midnight while the trusted clock holds, one of them the all-clear task.
class DailyTaskControl : public StorageOf<DailyTaskControlData> {
 public:
  DailyTaskControl();
  ~DailyTaskControl() override;

  DailyTaskControlData& RunTimeData() { return *data; }
  const DailyTaskControlData& RunTimeData() const { return *data; }
  // Checks the day first while the trusted clock holds.
  TaskList& GetDailyTasks();
  int Count() const { return DailyTaskCount; }

  void RefreshDailTask();
  void RefreshDailyData();
  static TaskAimType GetTaskAimType(std::string_view taskId);

  bool HasCanReceivedTask() const;
  bool HasUnCompleteTask() const;
  bool TasksIsAllComplete() const;
  bool AllClearTaskIsReceived() const;
  int GetTasksCompleteCount() const;
  int GetNotAllClearTasksCompleteCount() const;

  // The countdown and the listeners.
  void UpdateTime(int secondsLeft);
  void DelInformationChanged(bool isValid, int64_t curTime);
  void DailyTaskSystemOpenFunc(int id, int64_t time);

 private:
  void FirstCreateData() override;
  void ParseData() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;

  void StartTimeCountDown();
  void RefreshDailyFinishTime();
  void RefreshDailyCompleteDays();
  void RefreshDailyTask();
  void CreateDailyTaskDatas();

  TaskEveryDayTable taskEveryDayTable;
  int schedulerId = -1;
  int DailyTaskCount = 0;
  bool isRefreshed = false;
  Subscriptions subscriptions;
};

}  // namespace fern
