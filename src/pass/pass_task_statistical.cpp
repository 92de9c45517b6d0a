#include "pass/pass_task_statistical.h"

#include "config/table_row.h"
#include "core/game_server.h"
#include "pass/messages.h"
#include "pass/pass_task_control.h"
#include "persistence/player.h"

namespace fern {

void PassTaskStatistical::GetTaskData(int levelId) {
  BaseTaskStatistical::GetTaskData(levelId);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  PassTaskControl* store = player ? player->passTaskControl.Get() : nullptr;
  if (store)
    BindTasks(&store->CurTasks(), store);
  else
    BindTasks(nullptr, nullptr);
}

// A pass task completes straight from its first count that reaches the target, and pays its points through the pass.
void PassTaskStatistical::RefreshTaskProgrressCallback(TaskModel& task, int) {
  const int target = TableRow("table_pass_task", task.taskId).Int("TaskAimPara4", -1);
  if (!JudgeTaskPerformance(task.taskOwnedNum, target)) return;
  switch (task.taskStuta) {
    case TaskStuta::Completed:
    case TaskStuta::Received:
    case TaskStuta::Wait:
    case TaskStuta::OutDate: return;
    default: break;
  }
  task.taskStuta = TaskStuta::Completed;
  Notify(MSG_PASS_COMPLETE_TASK, task.TaskIdNumber(), false, false);
}

}  // namespace fern
