#include "core/bus/message.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "newhome/tasks/messages.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "newhome/tasks/views/ui_new_home_task_item_msg_model.h"
#include "newhome/views/ui_new_home_complete_task_model.h"
#include "newhome/views/ui_new_home_create_task_model.h"
#include "persistence/player.h"
#include "platform/motion/tween.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/messages.h"
#include "tasks/newbie/newbie_task_control.h"
#include "tasks/views/ui_daily_task_view.h"
#include "tutorial/views/ui_system_open_icon_fly_model.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace {

void OpenDaily(bool open) { GameServer::GetInstance().player->dailyTaskControl->RunTimeData().isOpen = open; }

// The newbie chain open on its first two stages, with a task of each state.
void OpenNewbie() {
  NewbieTaskControl& newbie = *GameServer::GetInstance().player->newbieTaskControl;
  NewbieTaskControlData& data = newbie.RunTimeData();
  data.isOpen = true;
  data.taskModels.Clear();
  newbie.GetNewbieTasks().clear();
  const auto add = [&](int stage, std::string_view id, TaskStuta state, int owned) {
    auto task = Make<TaskModel>();
    task->taskId = std::string(id);
    task->taskType = TaskType::NewBieTask;
    task->taskStuta = state;
    task->taskOwnedNum = owned;
    data.taskModels.GetOrAdd(stage).push_back(task);
    newbie.GetNewbieTasks().push_back(task);
  };
  add(1, "30001", TaskStuta::Received, 5);
  add(1, "30002", TaskStuta::Completed, 3);
  add(2, "30003", TaskStuta::Initiated, 1);
  add(2, "30004", TaskStuta::Initiated, 4);
}

// The task button at the top left, as the island's screen shows it.
void OpenTheGate() {
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UIDailyTaskGateView);
  views.GetPanelView(UIDefine::UIDailyTaskGateView)->Show("Panel/LeftUp");
}

// A starter task counts one more: its toast slides out beside the task button.
void MoveAStarterTaskOn() {
  auto task = Make<TaskModel>();
  task->taskId = "30004";
  task->taskOwnedNum = 4;
  task->taskStuta = TaskStuta::OnGoning;
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, task);
}

}  // namespace

void AddTaskSamples(Gallery& gallery) {
  // The new homeland's chain: the column and its button, the list, one task in full, and the popups around it.
  gallery.Add(UIDefine::UINewHomeTaskItemGateView);
  // The first task has just counted two: its "+2" slides out beside it.
  gallery
      .Add("UINewHomeTaskItemGateView.counting",
           [] {
             UIManager::GetInstance().Open(UIDefine::UINewHomeTaskItemGateView);
             const TaskList& tasks = GameServer::GetInstance().player->newHomeTaskControl->GetNewHomelandTasks();
             if (!tasks.empty()) Notify(MSG_NEWHOME_NOTIFY_REFRESH_TASKPROGRESS, tasks.front()->TaskIdNumber(), 2);
           })
      .seconds = 1.0f;
  // A special task brings a friend: its sparks burst as the popup has come up.
  gallery
      .Add("UINewHomeSpecialTaskCompleteView.sparks",
           [] { UIManager::GetInstance().Open(UIDefine::UINewHomeSpecialTaskCompleteView, Make<UILevelModel>(1006)); })
      .seconds = 0.9f;
  gallery.Add(UIDefine::UINewHomeTaskGateView);
  gallery.Add(UIDefine::UINewHomeTaskView);
  gallery.Add(UIDefine::UINewHomeTaskItemMsgView, [] {
    auto model = Make<UINewHomeTaskItemMsgModel>();
    model->id = 1007;
    model->num = 1;
    model->tableName = "table_task_newhome";
    return model;
  });
  // The first shore task, which says when its shore opens.
  gallery.Add("UINewHomeTaskItemMsgView.shore", [] {
    auto model = Make<UINewHomeTaskItemMsgModel>();
    model->id = 1005;
    model->num = 0;
    model->tableName = "table_task_newhome";
    UIManager::GetInstance().Open(UIDefine::UINewHomeTaskItemMsgView, model);
  });
  // The second shore task, which says from which level its shore opens and has a Go as the first does.
  gallery.Add("UINewHomeTaskItemMsgView.anotherShore", [] {
    auto model = Make<UINewHomeTaskItemMsgModel>();
    model->id = 1011;
    model->num = 0;
    model->tableName = "table_task_newhome";
    UIManager::GetInstance().Open(UIDefine::UINewHomeTaskItemMsgView, model);
  });
  // The house frame, which the helpers build: its line under the window says who does it.
  gallery.Add("UINewHomeTaskItemMsgView.frame", [] {
    auto model = Make<UINewHomeTaskItemMsgModel>();
    model->id = 1101;
    model->num = 0;
    model->tableName = "table_task_newhome";
    return model;
  });
  gallery.Add(UIDefine::UINewHomeCompleteTaskView, [] {
    auto model = Make<UINewHomeCompleteTaskModel>();
    model->taskId = 1004;
    model->tableName = "table_task_newhome";
    return model;
  });
  // A task that a helper finished while the player looked elsewhere: the popup says which task it was.
  gallery.Add("UINewHomeCompleteTaskView.frame", [] {
    auto model = Make<UINewHomeCompleteTaskModel>();
    model->taskId = 1101;
    model->tableName = "table_task_newhome";
    return model;
  });
  gallery.Add(UIDefine::UINewHomeSpecialTaskCompleteView, [] { return Make<UILevelModel>(1006); });
  gallery.Add(UIDefine::UINewHomeCreateTaskView, [] {
    auto model = Make<UINewHomeCreateTaskModel>();
    model->ids = {1101, 1003};
    model->tableName = "table_task_newhome";
    return model;
  });
  gallery.Add("UINewHomeCreateTaskView.one", [] {
    auto model = Make<UINewHomeCreateTaskModel>();
    model->ids = {1005};
    model->tableName = "table_task_newhome";
    UIManager::GetInstance().Open(UIDefine::UINewHomeCreateTaskView, model);
  });
  // The two tasks that come as the front shore opens: its cottage, and the first healing task with its Cure Arrow.
  gallery.Add("UINewHomeCreateTaskView.shore", [] {
    auto model = Make<UINewHomeCreateTaskModel>();
    model->ids = {1006, 1009};
    model->tableName = "table_task_newhome";
    UIManager::GetInstance().Open(UIDefine::UINewHomeCreateTaskView, model);
  });
  // A merge task whose member comes from a source: its words say where the coins come from, and that they are dragged.
  gallery.Add("UINewHomeCreateTaskView.coins", [] {
    auto model = Make<UINewHomeCreateTaskModel>();
    model->ids = {1014};
    model->tableName = "table_task_newhome";
    UIManager::GetInstance().Open(UIDefine::UINewHomeCreateTaskView, model);
  });

  // The daily tasks: the window, its button, the ribbon of a finished task, and the popup that opens the feature.
  gallery.Add(UIDefine::UIDailyTaskView, [] {
    OpenDaily(true);
    GameServer::GetInstance().player->newbieTaskControl->RunTimeData().isOpen = false;
    UIManager::GetInstance().Open(UIDefine::UIDailyTaskView);
  });
  // The newbie chain alone, before the daily tasks open, and then beside them under two tabs.
  gallery.Add("UIDailyTaskView.newbie", [] {
    OpenDaily(false);
    OpenNewbie();
    UIManager::GetInstance().Open(UIDefine::UIDailyTaskView);
  });
  // A stage above the player's level, chosen: its empty list says at which level its tasks come.
  gallery
      .Add("UIDailyTaskView.newbieLocked",
           [] {
             OpenDaily(false);
             OpenNewbie();
             UIManager::GetInstance().Open(UIDefine::UIDailyTaskView);
             platform::DelayedCall(
                 0.3f, {&UIManager::GetInstance(), [] {
                          const Ptr<UIBaseView> view = UIManager::GetInstance().GetPanelView(UIDefine::UIDailyTaskView);
                          const Ref<platform::Node> stage =
                              view ? view->TryChild("Panel/Img_Bg/NewbieTaskPanel/BtnsPanel/Btn_4/btn_Lv") : nullptr;
                          if (!stage) return;
                          if (const auto button = stage->GetComponent<platform::Button>()) button->Click();
                        }});
           })
      .seconds = 1.0f;
  gallery.Add("UIDailyTaskView.tabs", [] {
    OpenDaily(true);
    OpenNewbie();
    UIManager::GetInstance().Open(UIDefine::UIDailyTaskView);
  });
  gallery.Add(UIDefine::UIDailyTaskGateView, [] { OpenTheGate(); });
  // A finished starter task waits to be claimed: the button's green dot says so.
  gallery.Add("UIDailyTaskGateView.claim", [] {
    OpenDaily(false);
    OpenNewbie();
    OpenTheGate();
  });
  // A starter task moves on: its toast slides out beside the button, whole.
  gallery
      .Add("UIDailyTaskGateView.toast",
           [] {
             OpenTheGate();
             MoveAStarterTaskOn();
           })
      .seconds = 1.2f;
  // The merge that ends a task of the chain moves a starter task on: "Tap to continue" stands aside of its toast.
  gallery
      .Add("UINewHomeCompleteTaskView.toast",
           [] {
             OpenTheGate();
             auto card = Make<UINewHomeCompleteTaskModel>();
             card->taskId = 1004;
             card->tableName = "table_task_newhome";
             UIManager::GetInstance().Open(UIDefine::UINewHomeCompleteTaskView, card);
             MoveAStarterTaskOn();
           })
      .seconds = 1.2f;
  gallery
      .Add("UINewHomeCreateTaskView.toast",
           [] {
             OpenTheGate();
             auto card = Make<UINewHomeCreateTaskModel>();
             card->ids = {1101, 1003};
             card->tableName = "table_task_newhome";
             UIManager::GetInstance().Open(UIDefine::UINewHomeCreateTaskView, card);
             MoveAStarterTaskOn();
           })
      .seconds = 1.2f;
  gallery
      .Add(UIDefine::UIDailytaskCompleteTipsView,
           [] {
             auto model = Make<UIDailytaskCompleteTipsViewModel>();
             model->descKey = "每日任务20007";
             return model;
           })
      .seconds = 0.3f;
  // A daily task and a pass task finished by one merge.
  gallery
      .Add("UIDailytaskCompleteTipsView.two",
           [] {
             for (const int color : {0, 1}) {
               auto model = Make<UIDailytaskCompleteTipsViewModel>();
               model->descKey = "每日任务20007";
               model->colorType = color;
               UIManager::GetInstance().Open(UIDefine::UIDailytaskCompleteTipsView, model);
             }
           })
      .seconds = 0.4f;
  // The merge that ends a task of the chain finishes a daily task and moves a starter task on: the ribbon stands
  // clear of the Task done card and of the toast.
  gallery
      .Add("UIDailytaskCompleteTipsView.taskDone",
           [] {
             OpenTheGate();
             auto card = Make<UINewHomeCompleteTaskModel>();
             card->taskId = 1004;
             card->tableName = "table_task_newhome";
             UIManager::GetInstance().Open(UIDefine::UINewHomeCompleteTaskView, card);
             auto model = Make<UIDailytaskCompleteTipsViewModel>();
             model->descKey = "每日任务20007";
             UIManager::GetInstance().Open(UIDefine::UIDailytaskCompleteTipsView, model);
             MoveAStarterTaskOn();
           })
      .seconds = 1.2f;
  // The task that ends a chain's step finishes a daily task and moves a starter task on: the ribbon, put clear of the
  // New task card, stands clear of the toast that slides out after it.
  gallery
      .Add("UIDailytaskCompleteTipsView.toast",
           [] {
             OpenTheGate();
             auto card = Make<UINewHomeCreateTaskModel>();
             card->ids = {1101, 1003};
             card->tableName = "table_task_newhome";
             UIManager::GetInstance().Open(UIDefine::UINewHomeCreateTaskView, card);
             auto model = Make<UIDailytaskCompleteTipsViewModel>();
             model->descKey = "每日任务20007";
             UIManager::GetInstance().Open(UIDefine::UIDailytaskCompleteTipsView, model);
             MoveAStarterTaskOn();
           })
      .seconds = 1.2f;
  gallery.Add(UIDefine::UISystemOpenIconFlyView,
              [] { return Make<UISystemOpenIconFlyModel>(Enum_UISystemOpenFlyIcon_Type::DailyTask); });
  gallery.Add("UISystemOpenIconFlyView.newbie",
              [] { return Make<UISystemOpenIconFlyModel>(Enum_UISystemOpenFlyIcon_Type::NewBie); });
}

}  // namespace fern
