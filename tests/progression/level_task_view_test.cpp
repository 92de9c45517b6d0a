/*
 * Puts one row in the task table, opens the task panel, hands it completed tasks and then measures
 * the pictures in the panel's first item.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "progression/views/ui_level_task_view.h"
#include "tasks/task_model.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

class LevelTaskPanel : public InterfaceTest {};

// A counting task's "+n" shows its article left of the number, and a done task's claim button its reward, each in a
// box of 100 x 100.
TEST_F(LevelTaskPanel, TheTasksPicturesStandInBoxesOfAHundred) {
  // Two different articles, 20101 in the aim and 20102 as the award image, keep the tip's picture
  // and the reward's apart in the data.
  SetRows("table_task", "id,TaskIcon,TaskAimPara3,TaskAimPara4,TaskAwardImage\n5001,-1,20101,3,20102");
  views.Open(UIDefine::UILevelTaskView);
  Wait();
  // The cast is unchecked, so it relies on the view opened under this name being a
  // UILevelTaskView.
  auto& panel = static_cast<UILevelTaskView&>(View(UIDefine::UILevelTaskView));
  TaskList tasks;
  for (const char* id : {"5001", "", ""}) {
    const Ptr<TaskModel> task = Make<TaskModel>();
    task->taskId = id;
    task->taskStuta = TaskStuta::Completed;
    tasks.push_back(task);
  }
  panel.SetData(tasks, false);
  Wait();
  const LevelTaskItem& row = panel.Item(0);
  const Ref<platform::Node> tip = row.Child("Mask/NumAnimationPanel/img_Icon");
  EXPECT_TRUE(tip->ActiveSelf());
  // Compared exactly, with no tolerance, unlike the centres below.
  EXPECT_EQ(Vec2(tip->LocalPosition()), Vec2(-50, 0));
  EXPECT_EQ(platform::RectLayout::Of(*tip)->Size(), Vec2(100, 100));
  const Ref<platform::Node> button = row.Child("MsgPanel/btn_Receive");
  const Ref<platform::Node> reward = row.Child("MsgPanel/btn_Receive/Reward");
  EXPECT_TRUE(button->ActiveSelf());
  EXPECT_EQ(platform::RectLayout::Of(*reward)->Size(), Vec2(100, 100));
  // World centres are compared because a local position would depend on the reward's anchors and
  // pivot within the button.
  const Vec2 off = platform::RectLayout::Of(*reward)->WorldBounds().Center() -
                   platform::RectLayout::Of(*button)->WorldBounds().Center();
  EXPECT_LT(glm::length(off), 1e-3f) << "in the middle of its button";
}

}  // namespace
}  // namespace fern
