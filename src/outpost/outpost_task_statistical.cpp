/*
 * Binds the task list of the current outpost when a level asks for its tasks, then turns a changed
 * count into a task state and a message for the screens. A task that reaches its target also has
 * the outpost's plan checked.
 */
#include "outpost/outpost_task_statistical.h"

#include "config/table_row.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_task_control.h"
#include "persistence/player.h"

namespace fern {

void OutpostTaskStatistical::GetTaskData(int levelId) {
  BaseTaskStatistical::GetTaskData(levelId);
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  TaskList* tasks = outposts ? outposts->GetCurrOutpostTask() : nullptr;
  // Without a list the storage is passed as null too, so the two are bound together or not at all.
  BindTasks(tasks, tasks ? PlayerHelper::outpostTask().Get() : nullptr);
}

void OutpostTaskStatistical::RefreshTaskProgrressCallback(TaskModel& task, int) {
  const int index = GetTaskIndex(task);
  const int target = TableRow("table_task", task.TaskIdNumber()).Int("TaskAimPara4");
  if (JudgeTaskPerformance(task.taskOwnedNum, target)) {
    // A finished task leaves here, so further counts neither repeat the plan check nor send the
    // message again.
    if (task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received) return;
    task.taskStuta = TaskStuta::Completed;
    if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) {
      outposts->CheckPlanIdChange(outposts->GetOutpostId(m_levelId));
    }
  } else {
    task.taskStuta = TaskStuta::OnGoning;
  }
  Notify(MSG_DAILYTASK_NOTIFY_OUTPOSTTASK_REFRESHOUTPOSTTASKITEMCONTROL, index, task.taskId,
         static_cast<int>(task.taskStuta), task.taskOwnedNum);
}

}  // namespace fern
