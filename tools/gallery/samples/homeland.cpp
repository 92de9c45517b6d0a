#include <memory>
#include <string>
#include <string_view>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "homeland/messages.h"
#include "homeland/renovation/puddle_logic.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/renovation/views/ui_renovation_task_msg_view.h"
#include "homeland/views/homeland_task_item.h"
#include "outpost/signal_type.h"
#include "persistence/player.h"
#include "progression/views/ui_reward_view_model.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/core/virtual_main_view.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern {
namespace {

// One puddle of our home that offers the sofa's three designs, as the scene's puddles answer.
class SofaPuddle final : public IPuddleProxy {
 public:
  Vec3 GetPuddlePosition(int) const override { return Vec3(0); }
  std::optional<std::vector<int>> GetScheduleArticles(int, int) const override {
    return std::vector<int>{3511, 3512, 3513};
  }
  int GetCurrentSchedule(int, int) const override { return 20; }
  bool CanChangeSkin(int, int) const override { return true; }
};

// A row of the homeland's task panel, kept while its picture is taken.
std::unique_ptr<HomelandTaskItem> taskRow;

Ptr<TaskModel> HomelandTask(std::string_view id, TaskStuta state, int owned) {
  auto task = Make<TaskModel>();
  task->taskId = std::string(id);
  task->taskType = TaskType::HomelandTask;
  task->taskStuta = state;
  task->taskOwnedNum = owned;
  return task;
}

void ShowTaskRow(const UIElement& copy, const Ptr<TaskModel>& task) {
  taskRow = std::make_unique<HomelandTaskItem>(
      copy.Root(), 1, HomelandTaskItem::OpenChain::Unowned([](auto, int, int) {}), Action<>::Unowned([] {}),
      HomelandTaskItem::StarFly::Unowned([](Vec3) {}), Action<>::Unowned([] {}));
  taskRow->RefreshLocalization();
  taskRow->Open(task);
}

}  // namespace

void AddHomelandSamples(Gallery& gallery) {
  // One row of the homeland's task panel, a task on its way (two of three flowers merged) and one to take.
  gallery.AddTemplate("HomelandTaskItem",
                      [](const UIElement& copy) { ShowTaskRow(copy, HomelandTask("11002", TaskStuta::OnGoning, 2)); });
  gallery.AddTemplate("HomelandTaskItem.done",
                      [](const UIElement& copy) { ShowTaskRow(copy, HomelandTask("11001", TaskStuta::Completed, 3)); });
  // The decoration mode's main screen with its design-task column, and the avatar chooser of a story.
  gallery.Add(UIDefine::UIRenovationView);
  gallery.Add(UIDefine::UIRenovationTaskGateView, [] {
    if (const Ptr<Player>& player = GameServer::GetInstance().player) {
      for (const char* task : {"340101", "340102", "340201"}) player->renovationTaskControl->AddUnlockTaskId(task);
    }
    UIManager::GetInstance().Open(UIDefine::UIRenovationTaskGateView);
  });
  gallery.Add(UIDefine::UIReplaceAvatarView, [] {
    GameServer::GetInstance().SetPuddleProxy(Make<SofaPuddle>());
    Notify(MSG_RENOVATION_CAST_SIGNAL, std::string("fr_st_tl_room01_01"), SignalType::ReplaceAvatar, std::string("1"),
           std::string("0"), std::string());
  });
  // The homeland's main screen, its task button and its task panel with the three slots.
  gallery.Add(UIDefine::UIHomelandView, [] { return Make<UILevelModel>(9999); });
  // The homeland's whole heads-up as a player sees it, every view of its main screen together, which must not overlap.
  gallery.Add("UIHomelandView.headsUp",
              [] { VirtualMainView::Of(GameConstants::GAME_STATE_LEVEL_HOMELAND, false)->Enter("9999"); });
  gallery.Add(UIDefine::UIHomelandTaskGateView);
  // The panel asks the map it stands on for its tasks, and the gallery stands on the new homeland: its rows are given
  // the homeland's own, as the task keeper sends them when a task moves on (one under way, one new, one to take).
  gallery
      .Add(UIDefine::UIHomelandTaskView,
           [] {
             // The row of the samples above would hear the rows' message too, though its copy has gone.
             if (taskRow) taskRow->Release();
             taskRow.reset();
             UIManager::GetInstance().Open(UIDefine::UIHomelandTaskView, Make<UILevelModel>(9999));
             const Ptr<TaskModel> tasks[] = {HomelandTask("11002", TaskStuta::OnGoning, 2),
                                             HomelandTask("12001", TaskStuta::Initiated, 0),
                                             HomelandTask("13001", TaskStuta::Completed, 1)};
             for (int slot = 0; slot < 3; ++slot)
               Notify(MSG_TASK_NOTIFYTASK_REFERSHHOMELANDTASKVIEW, tasks[slot], slot);
           })
      .seconds = 1;

  // The decoration mode's popups: a task's reward, a spending stage's gift, and a task that a story announces.
  gallery
      .Add(UIDefine::UIRenovationTaskRewardView,
           [] {
             auto model = Make<UIRewardViewModel>();
             model->rewardDatas = {{.rewardId = 1000, .rewardNum = 70}, {.rewardId = -1, .rewardNum = -1}};
             model->isNeedSendReward = false;
             return model;
           })
      .seconds = 1;
  gallery
      .Add("UIRenovationTaskRewardView.stage",
           [] {
             auto model = Make<UIRewardViewModel>();
             model->animationName = "UIRenovationTaskRewardViewOpen";
             model->rewardDatas = {{.rewardId = 1002, .rewardNum = 10},
                                   {.rewardId = 1000, .rewardNum = 100},
                                   {.rewardId = 1015, .rewardNum = 20}};
             model->isNeedSendReward = false;
             UIManager::GetInstance().Open(UIDefine::UIRenovationTaskRewardView, model);
           })
      .seconds = 1;
  gallery.Add(UIDefine::UIRenovationNewTaskView, [] { return Make<UILevelModel>(340101); }).seconds = 1.5f;

  // A design task in full, what stands in its way, and how clover is earned.
  gallery.Add(UIDefine::UIRenovationTaskMsgView, [] { return Make<UILevelModel>(340102); });
  gallery.Add(UIDefine::UIRenovationUnlockLeafView, [] { return Make<UIRenovationUnlockLeafViewModel>(); });
  gallery.Add("UIRenovationUnlockLeafView.cloud", [] {
    auto model = Make<UIRenovationUnlockLeafViewModel>();
    model->unlockLeaf = Enum_RenovationUnlockLeaf::Cloud;
    UIManager::GetInstance().Open(UIDefine::UIRenovationUnlockLeafView, model);
  });
  gallery.Add(UIDefine::UIRenovationLeafDescView);

  // A story's letterbox: the bars with the skip button, and the tap layer with its hint.
  gallery.Add(UIDefine::UIBlackBarView, [] {
    Notify(MSG_RENOVATION_CAST_SIGNAL, std::string("fr_st_tl_room01_00"), SignalType::OpenBalckBarView,
           std::string("1"), std::string(), std::string());
    Notify(MSG_RENOVATION_CAST_SIGNAL, std::string("fr_st_tl_room01_00"), SignalType::MarkOfClick, std::string(),
           std::string(), std::string());
  });
  // A story's line of dialogue inside its letterbox: the box and the speakers stand clear of the bottom bar.
  gallery.Add("UIBlackBarView.dialogue", [] {
    Notify(MSG_RENOVATION_CAST_SIGNAL, std::string("fr_st_tl_room01_00"), SignalType::OpenBalckBarView,
           std::string("1"), std::string(), std::string());
    UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>("990001"));
  });
}

}  // namespace fern
