#include "newhome/tasks/views/new_home_task_gate_item.h"

#include <algorithm>

#include "base/format.h"
#include "config/table_row.h"
#include "newhome/tasks/messages.h"
#include "newhome/tasks/task_icon.h"
#include "newhome/tasks/views/ui_new_home_task_item_msg_model.h"
#include "platform/scene/node.h"
#include "tasks/task_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/flex_bar.h"

namespace fern {

std::string TaskProgressText(int owned, int target, std::string_view red) {
  return Format("<color={0}>{1}</color>/{2}", red, std::min(owned, target), target);
}

NewHomeTaskGateItem::NewHomeTaskGateItem(const Ref<Node>& node) : UIElement(node) {
  flexBar = Get<FlexBar>("Mask");
  OnClick("MsgPanel/Bg", {Root().Get(), [this] { OnOpenClick(); }});
}

void NewHomeTaskGateItem::AddListener() {
  listening.Clear();
  listening.Add(MSG_NEWHOME_NOTIFY_REFRESH_TASKPROGRESS,
                {Root().Get(), [this](int taskId, int added) { OnRefresh(taskId, added); }});
}

// An item that the column hands another task puts the last task's "+n" away at once: still out, it would show the new
// task's icon beside its own, a second copy of it at each change of task.
void NewHomeTaskGateItem::Open(const Ptr<TaskModel>& task, std::string_view tableName) {
  const bool another = !m_model || !task || m_model->taskId != task->taskId || m_tableName != tableName;
  if (another && flexBar) flexBar->PutAway();
  m_model = task;
  m_tableName = std::string(tableName);
  SetMsg();
}

void NewHomeTaskGateItem::SetMsg() {
  SetIcon();
  SetNumProgress();
}

// An item that shows a task without a picture hides the one that it showed before.
void NewHomeTaskGateItem::SetIcon() {
  const std::optional<int> icon = m_model ? TaskIconId(m_tableName, m_model->TaskIdNumber()) : std::nullopt;
  Show("MsgPanel/Bg/Icon", icon.has_value());
  Show("Mask/NumAnimationPanel/img_Icon", icon.has_value());
  if (!icon) return;
  SetItem("MsgPanel/Bg/Icon", *icon);
  SetItem("Mask/NumAnimationPanel/img_Icon", *icon);
}

void NewHomeTaskGateItem::SetNumProgress() {
  if (!m_model) return;
  const int target = TableRow(m_tableName, m_model->TaskIdNumber()).Int("TaskAimPara4", -1);
  SetText("MsgPanel/text_Num", TaskProgressText(m_model->taskOwnedNum, target));
}

void NewHomeTaskGateItem::OnRefresh(int taskId, int added) {
  if (!m_model || taskId != m_model->TaskIdNumber() || m_model->taskStuta == TaskStuta::Completed) return;
  if (flexBar) flexBar->Flex();
  SetText("Mask/NumAnimationPanel/text_Num", Format("+{0}", added));
  SetNumProgress();
}

void NewHomeTaskGateItem::OnOpenClick() {
  if (!m_model) return;
  auto model = Make<UINewHomeTaskItemMsgModel>();
  model->id = m_model->TaskIdNumber();
  model->num = m_model->taskOwnedNum;
  model->tableName = m_tableName;
  UIManager::GetInstance().Open(UIDefine::UINewHomeTaskItemMsgView, model);
}

void NewHomeTaskGateItem::Close() { listening.Clear(); }

}  // namespace fern
