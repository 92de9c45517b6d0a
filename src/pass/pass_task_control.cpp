/*
 * Builds and keeps the player's task models for one season, and moves them through their states.
 * CheckPassTaskData fills the record when the season's id differs from the one held,
 * InitPassTaskData then picks from it the tasks whose window holds the moment, and
 * UpdatePassTaskData opens or expires the picked ones. The picked list holds pointers to the
 * record's own models, so a change made through the list is a change to the record, and Save must
 * follow it. The record therefore has to be filled before the list is built.
 */
#include "pass/pass_task_control.h"

#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "pass/messages.h"

namespace fern {
namespace {

constexpr char kTaskTable[] = "table_pass_task";

std::string_view KindName(PassTaskType type) { return type == PassTaskType::DAY ? "DAY" : "WEEK"; }

}  // namespace

void PassTaskControlData::ListFields(FieldList& fields) {
  fields.Add("passId", passId);
  fields.Add("batchId", batchId);
  fields.Add("taskDatas", taskDatas);
}

void PassTaskControl::FirstCreateData() {
  // No season has been met yet, so the first CheckPassTaskData with a season whose id is not -1
  // builds the models.
  data->passId = -1;
  data->batchId = 1;
  data->taskDatas.Clear();
}

void PassTaskControl::ParseData() {
  for (auto& [id, model] : data->taskDatas) {
    model->taskType = TaskType::PassTask;
    // The aim is read from the task table again here, so the table decides it, whatever the record
    // held.
    model->taskAimType = static_cast<TaskAimType>(GetTaskAimType(model->taskId));
  }
}

void PassTaskControl::Save() { SyncAndMark(GameConstants::STORAGE_TABLE_PASSTASK); }

int PassTaskControl::GetTaskAimType(std::string_view taskId) {
  return static_cast<int>(TaskAimOfRow(kTaskTable, taskId));
}

void PassTaskControl::CheckPassTaskData(int64_t, const PassInfo* passInfo) {
  // Progress in a season is kept across days and restarts: the models are made only for a season not met before.
  if (!passInfo || data->passId == passInfo->Id) return;
  data->passId = passInfo->Id;
  data->batchId = 1;
  data->taskDatas.Clear();
  // The old list points at models of the season just dropped, so it is emptied with the record;
  // InitPassTaskData fills it again.
  curTasks.clear();
  for (const auto& [id, task] : passInfo->TaskInfo()) {
    const Ptr<TaskModel> model = Make<TaskModel>();
    model->taskId = ToText(id);
    model->taskOwnedNum = 0;
    model->taskType = TaskType::PassTask;
    model->taskStuta = TaskStuta::Wait;
    model->taskAimType = static_cast<TaskAimType>(GetTaskAimType(model->taskId));
    data->taskDatas.Add(id, model);
  }
  Save();
}

void PassTaskControl::InitPassTaskData(int64_t timeStamp, const PassInfo* passInfo) {
  curTasks.clear();
  if (!passInfo) return;
  AddPassTask(PassTaskType::DAY, timeStamp, *passInfo);
  AddPassTask(PassTaskType::WEEK, timeStamp, *passInfo);
}

void PassTaskControl::AddPassTask(PassTaskType type, int64_t timeStamp, const PassInfo& passInfo) {
  for (const Ptr<PassTaskInfo>& task : passInfo.GetTasks(timeStamp, type)) {
    if (const Ptr<TaskModel>* model = data->taskDatas.Find(task->TaskId))
      curTasks.push_back(*model);
    else
      Logger::LogError("Missing Pass Task Data ", KindName(type));
  }
}

void PassTaskControl::UpdatePassTaskData(int64_t t, const PassInfo* passInfo, bool) {
  if (!passInfo) return;
  bool changed = false;
  for (const Ptr<TaskModel>& model : curTasks) {
    const Ptr<PassTaskInfo> task = passInfo->GetTask(model->TaskIdNumber());
    if (!task) continue;
    const TaskStuta before = model->taskStuta;
    // With a window from 100 to 200, a waiting task opens at 101, not at 100. An open one lasts
    // through 200 and expires at 201, while one still waiting at 200 expires without ever opening.
    if (before == TaskStuta::Initiated && task->EndTimeStamp < t) {
      model->taskStuta = TaskStuta::OutDate;
    } else if (before == TaskStuta::Wait) {
      if (t >= task->EndTimeStamp)
        model->taskStuta = TaskStuta::OutDate;
      else if (task->StartTimeStamp < t)
        model->taskStuta = TaskStuta::Initiated;
    }
    changed |= model->taskStuta != before;
  }
  // Saves once for the whole list, and not at all when no state moved.
  if (changed) Save();
}

Ptr<TaskModel> PassTaskControl::GetPassTaskRunTimeModel(int taskId) const {
  if (const Ptr<TaskModel>* model = data->taskDatas.Find(taskId)) return *model;
  Logger::LogError("PassTask Missing ", taskId);
  return nullptr;
}

void PassTaskControl::AddTaskProgressGM(std::string_view taskId, int progress) {
  const int target = TableRow(kTaskTable, taskId).Int("TaskAimPara4", -1);
  for (const Ptr<TaskModel>& model : curTasks) {
    if (model->taskId != taskId) continue;
    model->taskOwnedNum += progress;
    if (model->taskOwnedNum >= target) {
      model->taskStuta = TaskStuta::Completed;
      Notify(MSG_PASS_COMPLETE_TASK, model->TaskIdNumber(), false, false);
    }
  }
  Save();
}

int PassTaskModelComparer::Compare(const TaskModel& a, const TaskModel& b) {
  // Completed against Wait gives 1 and Wait against Completed gives -1; two states that are both
  // not Completed tie, so their order is left to the sort.
  if (a.taskStuta == b.taskStuta) return 0;
  if (a.taskStuta == TaskStuta::Completed) return 1;
  if (b.taskStuta == TaskStuta::Completed) return -1;
  return 0;
}

}  // namespace fern
