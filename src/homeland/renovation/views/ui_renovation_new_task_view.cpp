/*
 * Shows a card for a new task, moving it in from above and out again before the view closes
 * itself. Opening stores the task id in the presenter, whose RequestData starts the motion and
 * fills in icon and text.
 */
#include "homeland/renovation/views/ui_renovation_new_task_view.h"

#include "config/localization.h"
#include "config/table_row.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

constexpr char kPanel[] = "Panel/RightUp/MsgPanel";
// How far above its place the card waits, off the screen's top edge.
constexpr float kHiddenAbove = 278;

}  // namespace

void UIRenovationNewTaskPresenter::RequestData() {
  View().DoUpDown();
  View().SetMsg(taskId);
}

void UIRenovationNewTaskView::OnCtor() { presenter = MakePresenter<UIRenovationNewTaskPresenter>(); }

void UIRenovationNewTaskView::OnLoaded() {
  m_tranRightUp = Child(kPanel);
  // The resting height is read once, before any motion has moved the panel.
  restY = m_tranRightUp->LocalPosition().y;
}

void UIRenovationNewTaskView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> model = args.As<UILevelModel>();
  presenter->taskId = model ? model->levelId : 0;
  presenter->RequestData();
}

// Stops the motion with the view, so its ending does not close a later opening.
void UIRenovationNewTaskView::OnHide() { upDown.Kill(); }

// Seven seconds in all: a second in, five held, a second out.
void UIRenovationNewTaskView::DoUpDown() {
  // Two sequences must not move the same panel.
  upDown.Kill();
  platform::Node& panel = *m_tranRightUp;
  // The first move takes no time and the third goes nowhere, serving as the pause. With restY 100,
  // the card goes to 378, 100, 100 and 378.
  upDown = platform::MakeSequence()
               .Append(platform::TweenLocalMoveY(panel, restY + kHiddenAbove, 0))
               .Append(platform::TweenLocalMoveY(panel, restY, 1))
               .Append(platform::TweenLocalMoveY(panel, restY, 5))
               .Append(platform::TweenLocalMoveY(panel, restY + kHiddenAbove, 1))
               .OnComplete({this, [] { UIManager::GetInstance().Close(UIDefine::UIRenovationNewTaskView); }});
}

void UIRenovationNewTaskView::SetMsg(int taskId) {
  const TableRow task("table_design_task", taskId);
  const int icon = task ? task.Int("TaskIcon", -1) : -1;
  // A missing task, a missing icon and 0 all hide the picture.
  Show(std::string(kPanel) + "/img_Qualitity/img_Icon", icon > 0);
  if (icon > 0) SetItem(std::string(kPanel) + "/img_Qualitity/img_Icon", icon);
  SetText(std::string(kPanel) + "/text_Name",
          task ? Localization::GetInstance().Format(task.Text("TaskdecKey")) : std::string());
}

}  // namespace fern
