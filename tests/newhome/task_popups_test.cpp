#include <gtest/gtest.h>

#include <string>

#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "newhome/tasks/messages.h"
#include "newhome/tasks/views/ui_new_home_create_task_view.h"
#include "newhome/tasks/views/ui_new_home_task_item_gate_view.h"
#include "newhome/views/ui_new_home_create_task_model.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tasks/task_model.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {
namespace {

constexpr int kTask = 5001;

class NewHomeTaskPopups : public InterfaceTest {
 protected:
  NewHomeTaskPopups() {
    SetRows("table_task_newhome", "id,TaskIcon,TaskAimPara3,TaskAimPara4\n5001,-1,20101,5");
    SetRows("table_activity_task", "id,TaskIcon,TaskdecKey,TaskAimPara4\n340204,-1,x,-1\n340205,-1,x,3");
  }
};

// A task of the column that counts slides out its "+n" with the task's article left of the number, at 100 x 100.
TEST_F(NewHomeTaskPopups, TheColumnsProgressTipShowsItsArticleBesideTheNumber) {
  views.Open(UIDefine::UINewHomeTaskItemGateView);
  Wait();
  auto& column = static_cast<UINewHomeTaskItemGateView&>(View(UIDefine::UINewHomeTaskItemGateView));
  const Ptr<TaskModel> task = Make<TaskModel>();
  task->taskId = "5001";
  column.RefreshItems({task}, "table_task_newhome");
  Notify(MSG_NEWHOME_NOTIFY_REFRESH_TASKPROGRESS, kTask, 3);
  Wait();
  const std::string tip = "Panel/Left/Scroll View/Viewport/Content/TaskItem5001/Mask/NumAnimationPanel";
  const Ref<platform::Node> icon = column.Child(tip + "/img_Icon");
  EXPECT_TRUE(icon->ActiveSelf());
  EXPECT_EQ(Vec2(icon->LocalPosition()), Vec2(-50, 0));
  EXPECT_EQ(platform::RectLayout::Of(*icon)->Size(), Vec2(100, 100));
  EXPECT_EQ(TextOf(UIDefine::UINewHomeTaskItemGateView, tip + "/text_Num"), "+3");
}

// The new-task popup counts what a task asks for; a task reached the moment it opens (target -1) shows no count.
TEST_F(NewHomeTaskPopups, TheNewTaskPopupShowsNoCountForATaskReachedAtOnce) {
  auto args = Make<UINewHomeCreateTaskModel>();
  args->tableName = "table_activity_task";
  args->ids = {340204, 340205};
  views.Open(UIDefine::UINewHomeCreateTaskView, args);
  Wait();
  EXPECT_EQ(TextOf(UIDefine::UINewHomeCreateTaskView, "Panel/TaskPanel/Panel/Item_0/text_Num"), "");
  EXPECT_EQ(TextOf(UIDefine::UINewHomeCreateTaskView, "Panel/TaskPanel/Panel/Item_1/text_Num"), "x3");
}

// A new task's icon flies to its place in the task column. With the column shut, or hiding its tasks, it goes into
// the tasks' button; with neither on the screen, it stays where the popup showed it, never off to a corner.
TEST_F(NewHomeTaskPopups, ANewTasksIconFliesToTheColumnOrElseToTheTasksButton) {
  enum class Shown { Column, ButtonOnly, Nothing };
  for (const Shown shown : {Shown::Column, Shown::ButtonOnly, Shown::Nothing}) {
    SCOPED_TRACE(static_cast<int>(shown));
    views.Open(UIDefine::UINewHomeTaskGateView);
    views.Open(UIDefine::UINewHomeTaskItemGateView);
    Wait();
    auto& column = static_cast<UINewHomeTaskItemGateView&>(View(UIDefine::UINewHomeTaskItemGateView));
    auto& button = static_cast<UINewHomeTaskGateView&>(View(UIDefine::UINewHomeTaskGateView));
    column.SetShow(shown == Shown::Column);
    if (shown == Shown::Nothing) UIManager::GetInstance().Close(UIDefine::UINewHomeTaskGateView);
    Wait(1);
    auto args = Make<UINewHomeCreateTaskModel>();
    args->tableName = "table_task_newhome";
    args->ids = {kTask};
    views.Open(UIDefine::UINewHomeCreateTaskView, args);
    Wait(2);
    auto& popup = static_cast<UINewHomeCreateTaskView&>(View(UIDefine::UINewHomeCreateTaskView));
    const Vec3 from = popup.GetPosition(0);
    const Object owner;
    Subscriptions heard;
    std::vector<Vec3> landings;
    heard.Add(MSG_COMMON_FLY_ANIMATION, {&owner, [&](UIAnimationInput input, Action<UIAnimationOutput>) {
                                           landings.push_back(input.ToScreenPos);
                                         }});
    const auto screen = [](Vec3 world) { return UIManager::GetInstance().UICamera()->WorldToScreenPoint(world); };
    const Vec3 expected = shown == Shown::Column       ? screen(column.GetPosition(0))
                          : shown == Shown::ButtonOnly ? screen(button.GetPosition())
                                                       : from;
    popup.Close();
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_LT(glm::distance(Vec2(landings[0]), Vec2(expected)), 1.0f)
        << "lands at " << landings[0].x << "," << landings[0].y << ", not " << expected.x << "," << expected.y;
    EXPECT_GT(glm::length(Vec2(landings[0])), 100.0f) << "the corner";
    Wait(2);
    UIManager::GetInstance().Close(UIDefine::UINewHomeTaskItemGateView);
    UIManager::GetInstance().Close(UIDefine::UINewHomeTaskGateView);
    Wait(1);
  }
}

// The special task's popup bursts its ribbon of sparks when it has opened, not while it opens.
TEST_F(NewHomeTaskPopups, TheSpecialTasksPopupSparklesWhenItHasOpened) {
  views.Open(UIDefine::UINewHomeSpecialTaskCompleteView, Make<UILevelModel>(kTask));
  const Ref<platform::ParticleSystem> sparks = View(UIDefine::UINewHomeSpecialTaskCompleteView)
                                                   .Child("Panel/vfx_UILevelUpView_sidai")
                                                   ->GetComponent<platform::ParticleSystem>();
  ASSERT_TRUE(sparks);
  EXPECT_FALSE(sparks->IsPlaying()) << "while it opens";
  bool burst = false;
  for (int frame = 0; frame < 90 && !burst; ++frame) {
    Wait();
    burst = sparks->IsPlaying();
  }
  EXPECT_TRUE(burst);
}

}  // namespace
}  // namespace fern
