/*
 * Builds the task lists that are stored by plan id and keeps them matched to the rows that the
 * outpost table gives. FirstCreateData fills the store from nothing, while OnLoadData adds lists
 * for plans that have none and then compares the stored ids with the table. Both go through
 * AddModel, so a task's place in its list is its place in the row, and the comparison relies on
 * that order.
 */
#include "outpost/outpost_task_control.h"

#include <optional>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"

namespace fern {
namespace {

// The loops below number the outposts from 1 to this value; a plan of a higher outpost gets a list
// through GetModels, when it is asked for.
constexpr int kOutposts = 4;
constexpr std::string_view kTaskTable = "table_task";

}  // namespace

TaskAimType OutpostTaskControl::GetTaskAimType(std::string_view taskId) { return TaskAimOfRow(kTaskTable, taskId); }

// One task is made per id, in the same order: with rows for 12 and 7, the ids 12, -1, 7 give an
// initiated, a completed and an initiated task.
TaskList OutpostTaskControl::AddModel(const std::vector<int>& taskIds) {
  TaskList tasks;
  for (const int id : taskIds) {
    Ptr<TaskModel> task = Make<TaskModel>();
    if (id == -1) {
      task->taskId = "-1";
      // The next load sets 0 here, as on every stored task.
      task->taskAimType = static_cast<TaskAimType>(-1);
      task->taskType = TaskType::OutpostTask;
      // An unused slot counts as done, otherwise AllTaskCompleted could not become true for a plan
      // with fewer than three tasks.
      task->taskStuta = TaskStuta::Completed;
    } else if (TableRow(kTaskTable, id).Get("TaskAim")) {
      task->taskId = std::to_string(id);
      task->taskType = TaskType::OutpostTask;
      task->taskAimType = GetTaskAimType(task->taskId);
      task->taskStuta = TaskStuta::Initiated;
    }
    // Any other id gives a blank task: no id, every number 0.
    tasks.push_back(task);
  }
  return tasks;
}

void OutpostTaskControl::FirstCreateData() {
  data->OutpostDatas.Clear();
  for (int k = 1; k <= kOutposts; ++k) {
    const std::vector<int>* plans = tabData.GetAllPlanIDs(k);
    if (!plans) continue;
    for (const int plan : *plans) data->OutpostDatas.Set(plan, AddModel(tabData.GetTaskids(k, plan)));
  }
}

void OutpostTaskControl::OnLoadData() {
  for (int k = 1; k <= kOutposts; ++k) {
    const std::vector<int>* plans = tabData.GetAllPlanIDs(k);
    if (!plans) continue;
    for (const int plan : *plans) {
      // A plan that already has a list is left alone here, so its progress survives the load.
      if (!data->OutpostDatas.Contains(plan)) data->OutpostDatas.Add(plan, AddModel(tabData.GetTaskids(k, plan)));
    }
  }
  ComparisonTableData();
}

void OutpostTaskControl::ComparisonTableData() {
  const UIOutpostTabData table;
  for (int k = 1; k <= kOutposts; ++k) {
    const std::vector<int>* plans = table.GetAllPlanIDs(k);
    if (!plans) continue;
    for (const int plan : *plans) {
      TaskList* tasks = data->OutpostDatas.Find(plan);
      if (!tasks) continue;
      const std::vector<int> ids = table.GetTaskids(k, plan);
      for (size_t i = 0; i < tasks->size() && i < ids.size(); ++i) {
        TaskModel& task = *(*tasks)[i];
        // A stored id that is no number (a blank task) cannot match the row: it is reset like a changed one.
        const std::optional<int> stored = TryParseInt(task.taskId);
        if (stored && *stored == ids[i]) continue;
        task.taskId = std::to_string(ids[i]);
        // The count belonged to the old id. A stored "5" with 40 counted, whose row now says 8,
        // becomes "8" with 0 counted and starts again.
        task.taskOwnedNum = 0;
        task.taskStuta = ids[i] == -1 ? TaskStuta::Completed : TaskStuta::Initiated;
      }
    }
  }
}

void OutpostTaskControl::ParseData() {
  for (auto& [plan, tasks] : data->OutpostDatas) {
    for (const Ptr<TaskModel>& task : tasks) {
      // Both types are set anew from the id and the table, whatever the stored task held.
      task->taskType = TaskType::OutpostTask;
      task->taskAimType = GetTaskAimType(task->taskId);
    }
  }
}

TaskList* OutpostTaskControl::GetTaskModel(int planId) const { return data->OutpostDatas.Find(planId); }

TaskList& OutpostTaskControl::GetModels(int outpostId, int planId) {
  if (TaskList* tasks = data->OutpostDatas.Find(planId)) return *tasks;
  // The row is checked before a list is made: GetTaskids would return no ids, and the empty list
  // stored for them would pass as completed.
  if (!tabData.GetData(outpostId, planId)) {
    throw KeyError(Format("table_outpost has no plan {0} of outpost {1}", planId, outpostId));
  }
  return data->OutpostDatas.Add(planId, AddModel(tabData.GetTaskids(outpostId, planId)));
}

bool OutpostTaskControl::AllTaskCompleted(int planId) const {
  const TaskList* tasks = data->OutpostDatas.Find(planId);
  if (!tasks) return true;
  for (const Ptr<TaskModel>& task : *tasks) {
    if (task->taskStuta != TaskStuta::Completed) return false;
  }
  return true;
}

}  // namespace fern
