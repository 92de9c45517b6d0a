/*
 * Binds the unlocked newbie tasks to the base counter and marks one completed when its count
 * reaches the target. The list belongs to NewbieTaskControl, so a state set here is the one its
 * claim checks read.
 */
#include "tasks/newbie/newbie_task_statistical.h"

#include "config/table_row.h"
#include "persistence/player.h"
#include "tasks/messages.h"
#include "tasks/newbie/newbie_task_control.h"

namespace fern {

void NewbieTaskStatistical::GetTaskData(int levelId) {
  BaseTaskStatistical::GetTaskData(levelId);
  const Ptr<Player> player = GetPlayer();
  NewbieTaskControl* store = player ? player->newbieTaskControl.Get() : nullptr;
  if (store) {
    BindTasks(&store->GetNewbieTasks(), store);
  } else {
    BindTasks(nullptr, nullptr);
  }
}

void NewbieTaskStatistical::RefreshTaskProgrressCallback(TaskModel& task, int addNum) {
  if (addNum <= 0) return;
  const int target = TableRow("table_task_newbietask", task.taskId).Int("TaskAimPara4", -1);
  if (JudgeTaskPerformance(task.taskOwnedNum, target)) {
    // Later progress on a finished task ends here, so its completion is reported once.
    if (task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received) return;
    // Must come before NotifyNewBieBI, whose task count then includes this task.
    task.taskStuta = TaskStuta::Completed;
    const Ptr<Player> player = GetPlayer();
    if (player && player->newbieTaskControl) player->newbieTaskControl->NotifyNewBieBI(task.taskId, 0);
    Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPOINT);
  }
  const Ptr<TaskModel> held = GetTaskIndex(task) >= 0 ? (*CurrentTasks())[GetTaskIndex(task)] : nullptr;
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, held);
}

}  // namespace fern
