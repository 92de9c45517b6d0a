#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tasks/messages.h"
#include "tasks/task_model.h"
#include "tasks/views/ui_daily_task_view.h"
#include "tests/support/map_game.h"
#include "tutorial/messages.h"
#include "tutorial/views/ui_system_open_icon_fly_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

// Guide 701 moves the daily button's arrow to and fro until it ends; a feature's icon that the guide opens flies to
// that button.
TEST(DailyTaskGate, ItsGuideLoopsTheArrowAndAnOpenedFeaturesIconFliesToTheButton) {
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::UIDailyTaskGateView)) views.Open(UIDefine::UIDailyTaskGateView);
  game.Wait(0.5f);
  const auto gate = views.GetPanelView<UIDailyTaskGateView>(UIDefine::UIDailyTaskGateView);
  const Ref<platform::Node> arrow = gate->Child("Panel/LeftUp/btn_DailyTask/Arrows/img_Arrow");
  ASSERT_FALSE(arrow->ActiveSelf());

  Notify(MSG_TUTORIAL_EVENT, 701, true);
  game.Wait(0.1f);
  std::vector<float> heights;
  for (int i = 0; i < 24; ++i) {
    heights.push_back(arrow->LocalPosition().y);
    game.Wait(0.1f);
  }
  EXPECT_TRUE(arrow->ActiveSelf());
  EXPECT_LT(heights[3], heights[0] - 1) << "it moves";
  EXPECT_GT(heights[12], heights[6] + 1) << "and back";
  EXPECT_LT(heights[20], heights[14] - 1) << "and again";
  Notify(MSG_TUTORIAL_EVENT, 702, false);
  EXPECT_TRUE(gate->Arrow().IsTweening()) << "another guide's end is not its own";
  Notify(MSG_TUTORIAL_EVENT, 701, false);
  EXPECT_FALSE(arrow->ActiveSelf());
  EXPECT_FALSE(gate->Arrow().IsTweening());

  Object owner;
  std::vector<Vec3> ends;
  Subscriptions heard;
  heard.Add(MSG_COMMON_FLY_ANIMATION,
            {&owner, [&](UIAnimationInput input, Action<UIAnimationOutput>) { ends.push_back(input.ToScreenPos); }});
  views.Open(UIDefine::UISystemOpenIconFlyView, Make<UISystemOpenIconFlyModel>(Enum_UISystemOpenFlyIcon_Type::NewBie));
  game.WaitUntil("the feature's popup", [&] { return views.PanelIsOpen(UIDefine::UISystemOpenIconFlyView); });
  game.Wait(1.5f);
  game.Tap(std::string(UIDefine::UISystemOpenIconFlyView) + "/BG");
  game.Wait(0.5f);
  ASSERT_EQ(ends.size(), 1u);
  const Vec3 button = views.UICamera()->WorldToScreenPoint(gate->GetPosition());
  EXPECT_NE(gate->GetPosition(), Vec3(0));
  EXPECT_NEAR(ends[0].x, button.x, 0.5f);
  EXPECT_NEAR(ends[0].y, button.y, 0.5f);
}

// Reports of one merge's tasks come 2 seconds apart: the bar stays out from the first to the last, rather than sliding
// away and back between each, and goes once the last has been read.
TEST(DailyTaskGate, ReportsInARowKeepTheBarOutUntilTheLastHasBeenRead) {
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::UIDailyTaskGateView)) views.Open(UIDefine::UIDailyTaskGateView);
  game.Wait(0.5f);
  const auto gate = views.GetPanelView<UIDailyTaskGateView>(UIDefine::UIDailyTaskGateView);
  gate->Show("Panel/LeftUp");
  const Ref<platform::Node> bar = gate->Child("Panel/LeftUp/btn_DailyTask/Mask/Content");
  const float away = bar->LocalPosition().x;
  ASSERT_LT(away, -100) << "the bar starts away";
  for (const int owned : {1, 2, 3}) {
    auto task = Make<TaskModel>();
    task->taskId = "30004";
    task->taskOwnedNum = owned;
    task->taskStuta = TaskStuta::OnGoning;
    Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, task);
  }
  game.Wait(0.5f);
  // The third report comes 4 seconds after the first.
  for (float time = 0.5f; time < 4.6f; time += 0.1f) {
    ASSERT_NEAR(bar->LocalPosition().x, 0, 0.01f) << "the bar slid at " << time << " s";
    game.Wait(0.1f);
  }
  game.Wait(3);
  EXPECT_NEAR(bar->LocalPosition().x, away, 0.01f) << "it goes once the last report has been read";
}

// The report bar slides out from the button's edge and back into it: its clip starts where the button ends, so that
// while it slides, the part that shows hangs from the button and not, cut off, in the open beside it; out, it shows
// whole.
TEST(DailyTaskGate, TheReportBarSlidesOutFromTheButtonsEdge) {
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::UIDailyTaskGateView)) views.Open(UIDefine::UIDailyTaskGateView);
  game.Wait(0.5f);
  const auto gate = views.GetPanelView<UIDailyTaskGateView>(UIDefine::UIDailyTaskGateView);
  gate->Show("Panel/LeftUp");
  const auto onScreen = [&](std::string_view path) {
    const platform::RectLayout& layout = *platform::RectLayout::Of(*gate->Child(path));
    const Rect local = layout.LocalRect();
    const Vec2 low = layout.LocalToScreen(local.Min());
    const Vec2 high = layout.LocalToScreen(local.Max());
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
  };
  const Rect button = onScreen("Panel/LeftUp/btn_DailyTask");
  const Rect clip = onScreen("Panel/LeftUp/btn_DailyTask/Mask");
  EXPECT_NEAR(clip.x, button.Max().x, 2) << "the clip starts at the button's right edge";
  auto task = Make<TaskModel>();
  task->taskId = "30004";
  task->taskOwnedNum = 1;
  task->taskStuta = TaskStuta::OnGoning;
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, task);
  game.Wait(1);
  const Rect out = onScreen("Panel/LeftUp/btn_DailyTask/Mask/Content");
  EXPECT_GE(out.x, clip.x);
  EXPECT_LE(out.Max().x, clip.Max().x);
  EXPECT_GE(out.y, clip.y);
  EXPECT_LE(out.Max().y, clip.Max().y);
}

}  // namespace
}  // namespace fern
