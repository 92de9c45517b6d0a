#pragma once

#include <cstdint>
#include <string_view>

#include "pass/pass_config.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "tasks/task_model.h"

namespace fern {

// The player's pass tasks of one season.
class PassTaskControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int passId = -1;  // the season whose tasks these are
  int batchId = 1;
  StorageDictionary<int, Ptr<TaskModel>> taskDatas;  // by task id
};

// Keeps the pass tasks of the current season (archive table 34): one model for each of its tasks, made when the season
// is first met, and the list of those on offer now, rebuilt at the season's start and at each local midnight. The
// tasks open and expire on the pass clock.
class PassTaskControl : public StorageOf<PassTaskControlData> {
 public:
  PassTaskControlData& RunTimeData() { return *data; }
  const PassTaskControlData& RunTimeData() const { return *data; }
  // The tasks on offer now, each the same model as the record's; not saved.
  TaskList& CurTasks() { return curTasks; }
  const TaskList& CurTasks() const { return curTasks; }

  // Makes the models of a season not met before.
  void CheckPassTaskData(int64_t timeStamp, const PassInfo* passInfo);
  // The daily and then the weekly tasks whose window holds the moment.
  void InitPassTaskData(int64_t timeStamp, const PassInfo* passInfo);
  // Opens the tasks on offer whose window has begun, and expires those whose window has ended.
  void UpdatePassTaskData(int64_t timeStamp, const PassInfo* passInfo, bool isVip);
  Ptr<TaskModel> GetPassTaskRunTimeModel(int taskId) const;
  static int GetTaskAimType(std::string_view taskId);
  void AddPassTask(PassTaskType type, int64_t timeStamp, const PassInfo& passInfo);
  // For the developer console.
  void AddTaskProgressGM(std::string_view taskId, int progress);
  void Save();

 private:
  void FirstCreateData() override;
  void ParseData() override;

  TaskList curTasks;
};

// Completed tasks after the others, for the pass window's lists.
struct PassTaskModelComparer {
  static int Compare(const TaskModel& a, const TaskModel& b);
};

}  // namespace fern
