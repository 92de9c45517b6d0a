/*
 * Lists a task's stored fields, puts completed tasks first, and maps task types and table numbers
 * to table names and aims. TaskAimOfRow sends the row's number through TaskAimFromTable, so the
 * merging of aims there applies to it too.
 */
#include "tasks/task_model.h"

#include "base/parse.h"
#include "config/table_row.h"

namespace fern {

void TaskModel::ListFields(FieldList& fields) {
  fields.Add("taskId", taskId);
  fields.Add("taskStuta", taskStuta);
  fields.Add("IsPlayed", IsPlayed);
  fields.Add("taskOwnedNum", taskOwnedNum);
  fields.Add("IsPlayedCompletedSound", IsPlayedCompletedSound);
  fields.Add("PlayAdTimes", PlayAdTimes);
  fields.Add("EndTimeStamp", EndTimeStamp);
}

int TaskModel::TaskIdNumber() const { return HasTask() ? TryParseInt(taskId).value_or(-1) : -1; }

// Only the first task counts, which lets CompletedFirst pass the same task twice.
int TaskModelComparer::Compare(const TaskModel& first, const TaskModel&) {
  return first.taskStuta == TaskStuta::Completed ? 1 : 0;
}

// Keeps the order within both groups, and null entries go with the others: open A, completed B,
// null, completed D becomes B, D, A, null.
void CompletedFirst(std::vector<Ptr<TaskModel>>& tasks) {
  std::vector<Ptr<TaskModel>> completed;
  std::vector<Ptr<TaskModel>> others;
  for (Ptr<TaskModel>& task : tasks) {
    (task && TaskModelComparer::Compare(*task, *task) == 1 ? completed : others).push_back(std::move(task));
  }
  completed.insert(completed.end(), others.begin(), others.end());
  tasks = std::move(completed);
}

std::string_view TaskTableName(TaskType type) {
  switch (type) {
    case TaskType::DailyTask: return "table_task_everyday";
    case TaskType::PassTask: return "table_pass_task";
    case TaskType::NewHomeTask: return "table_task_newhome";
    case TaskType::NewBieTask: return "table_task_newbietask";
    case TaskType::NewActivityTask: return "table_activity_task";
    default: return "table_task";
  }
}

// Both 9 and 16 become Merged. Other numbers are cast unchecked, so the result may match no named
// aim.
TaskAimType TaskAimFromTable(int aim) {
  if (aim == 8) return TaskAimType::Added;
  if (aim == 9 || aim == 16) return TaskAimType::Merged;
  return static_cast<TaskAimType>(aim);
}

TaskAimType TaskAimOfRow(std::string_view table, std::string_view taskId) {
  if (taskId.empty() || taskId == "-1") return TaskAimType::None;
  const std::optional<int> id = TryParseInt(taskId);
  if (!id) return TaskAimType::None;
  const TableRow row(table, *id);
  return TaskAimFromTable(row.Int("TaskAim", 0));
}

}  // namespace fern
