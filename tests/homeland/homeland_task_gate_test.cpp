/*
 * Opens the homeland's task gate over a one-row task table, raises its progress tip through
 * SetTipsShow, and checks the icon's place and size and the number's text.
 */
#include <gtest/gtest.h>

#include "homeland/views/ui_homeland_task_views.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

constexpr char kPanel[] = "Panel/Left/btn_homelandTask/Mask/NumAnimationPanel";

class HomelandTaskGate : public InterfaceTest {};

// The "+n" tip of a task that counts shows the task's article left of the number, at 100 x 100.
TEST_F(HomelandTaskGate, TheProgressTipShowsItsArticleBesideTheNumber) {
  // TaskIcon is -1 here, while TaskAimPara3 names the article 20101 that the tip is to show.
  SetRows("table_task", "id,TaskIcon,TaskAimPara3\n5001,-1,20101");
  views.Open(UIDefine::UIHomelandTaskGateView);
  Wait();
  auto& gate = static_cast<UIHomelandTaskGateView&>(View(UIDefine::UIHomelandTaskGateView));
  // The count goes in as a bare 3; the plus sign read back below is the view's own.
  gate.SetTipsShow(5001, 3);
  const Ref<platform::Node> icon = gate.Child(std::string(kPanel) + "/img_Icon");
  EXPECT_TRUE(icon->ActiveSelf());
  EXPECT_EQ(Vec2(icon->LocalPosition()), Vec2(-50, 0));
  EXPECT_EQ(platform::RectLayout::Of(*icon)->Size(), Vec2(100, 100));
  EXPECT_EQ(TextOf(UIDefine::UIHomelandTaskGateView, std::string(kPanel) + "/text_Num"), "+3");
}

}  // namespace
}  // namespace fern
