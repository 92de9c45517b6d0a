#include "activitylevel/new_activity_task_statistical.h"

#include "activitylevel/messages.h"
#include "activitylevel/new_activity_task_control.h"
#include "config/table_row.h"
#include "newhome/tasks/messages.h"
#include "persistence/player.h"
#include "tasks/messages.h"

namespace fern {

// The current activity's live list: tasks that its chain unlocks later are counted from then on.
void NewActivityTaskStatistical::GetTaskData(int levelId) {
  BaseTaskStatistical::GetTaskData(levelId);
  const Ptr<Player> player = GetPlayer();
  NewActivityTaskControl* store = player ? player->newActivityTaskControl.Get() : nullptr;
  NewActivityTaskData* chain = store ? store->CurrentChain() : nullptr;
  BindTasks(chain ? &chain->unlockTaskIds : nullptr, chain);
}

// The completion goes out before the progress, so the column hears of the amount once the task may have gone.
void NewActivityTaskStatistical::RefreshTaskProgrressCallback(TaskModel& task, int addNum) {
  const int target = TableRow(NewActivityTaskControl::kTable, task.taskId).Int("TaskAimPara4", -1);
  const int id = task.TaskIdNumber();
  if (JudgeTaskPerformance(task.taskOwnedNum, target)) {
    if (task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received) return;
    task.taskStuta = TaskStuta::Completed;
    Notify(MSG_NEWACTIVITY_TASK_NOTIFY_COMPLETETASK, id);
  }
  Notify(MSG_NEWHOME_NOTIFY_REFRESH_TASKPROGRESS, id, addNum);
}

}  // namespace fern
