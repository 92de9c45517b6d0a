#include "newhome/tasks/new_homeland_task_statistical.h"

#include "config/table_row.h"
#include "newhome/tasks/messages.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "persistence/player.h"
#include "tasks/messages.h"

namespace fern {

namespace {

constexpr int kNewHomeLevel = 9998;

}  // namespace

void NewHomelandTaskStatistical::GetTaskData(int levelId) {
  BaseTaskStatistical::GetTaskData(levelId);
  const Ptr<Player> player = GetPlayer();
  NewHomelandTaskControl* store = player ? player->newHomeTaskControl.Get() : nullptr;
  if (store) {
    BindTasks(&store->GetNewHomelandTasks(), store);
  } else {
    BindTasks(nullptr, nullptr);
  }
}

// The completion goes out before the progress, so that by the time the column hears of the amount the task may have
// gone and its follow-ups come.
void NewHomelandTaskStatistical::RefreshTaskProgrressCallback(TaskModel& task, int addNum) {
  const int target = TableRow("table_task_newhome", task.taskId).Int("TaskAimPara4", -1);
  const int id = task.TaskIdNumber();
  if (JudgeTaskPerformance(task.taskOwnedNum, target)) {
    if (task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received) return;
    task.taskStuta = TaskStuta::Completed;
    Notify(MSG_TASK_NOTIFY_COMPLETETASK, kNewHomeLevel, id);
  }
  Notify(MSG_NEWHOME_NOTIFY_REFRESH_TASKPROGRESS, id, addNum);
}

}  // namespace fern
