/*
 * Connects the base counter to the player's saved daily tasks and reacts when one of them gains
 * progress. GetTaskData binds the store's own list, and RefreshTaskProgrressCallback then moves
 * the task it is given between states and tells the tips, the red point and the task window. The
 * store is looked up afresh on each use; without a player it reads as closed, unbound, or a count
 * of zero.
 */
#include "tasks/daily/daily_task_statistical.h"

#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

DailyTaskControl* DailyTaskStatistical::Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->dailyTaskControl.Get() : nullptr;
}

bool DailyTaskStatistical::StoreIsOpen() const {
  const DailyTaskControl* store = Store();
  return store && store->RunTimeData().isOpen;
}

void DailyTaskStatistical::GetTaskData(int levelId) {
  BaseTaskStatistical::GetTaskData(levelId);
  DailyTaskControl* store = Store();
  if (store) {
    BindTasks(&store->GetDailyTasks(), store);
  } else {
    BindTasks(nullptr, nullptr);
  }
}

void DailyTaskStatistical::RefreshTaskProgrressCallback(TaskModel& task, int) {
  const int index = GetTaskIndex(task);
  // The messages carry a shared pointer while the callback gets only a reference; a task outside
  // the bound list goes out as null.
  const Ptr<TaskModel> held = index >= 0 ? (*CurrentTasks())[index] : nullptr;
  // This aim only refreshes its tip: its state is not judged here, and
  // MSG_TASK_NOTIFYTASK_ALLCLEAR is not raised for it.
  if (task.taskAimType == TaskAimType::AllClearDailyTask) {
    Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, held);
  } else {
    const int target = TableRow("table_task_everyday", task.taskId).Int("TaskAimPara4", -1);
    if (JudgeTaskPerformance(task.taskOwnedNum, target)) {
      // Further progress on a finished task stops here, which keeps the messages and the BI event
      // to one per completion.
      if (task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received) return;
      task.taskStuta = TaskStuta::Completed;
      Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, held);
      NotifyBI(task.taskId);
      Notify(MSG_TASK_NOTIFYTASK_ALLCLEAR);
      Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPOINT);
    } else {
      task.taskStuta = TaskStuta::OnGoning;
      Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, held);
    }
  }
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UIDailyTaskView)) {
    Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPROGRESS, held);
  }
}

void DailyTaskStatistical::NotifyBI(std::string_view taskId) {
  const DailyTaskControl* store = Store();
  BIParameters parameters;
  parameters.Set("taskid", std::string(taskId));
  parameters.Set("taskcount", ToText(store ? store->GetTasksCompleteCount() : 0));
  parameters.Set("taskaward", "0");
  Notify(MSG_BI_EVENT, std::string("Task_everyday"), parameters);
}

}  // namespace fern
