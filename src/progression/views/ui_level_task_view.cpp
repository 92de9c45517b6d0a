/*
 * Fills the three rows of the level task panel and keeps them current while the view is open.
 * Opening subscribes to task refreshes and asks the presenter for data; the presenter reads the
 * current level, decides whether it is timed, and hands the task list back through SetData. A row
 * holds on to its task model from then on, and both refreshes and claims work on that model. In a
 * timed level the rows ignore task state for their panels and show stars by row index instead.
 */
#include "progression/views/ui_level_task_view.h"

#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "newhome/tasks/task_icon.h"
#include "newhome/tasks/views/new_home_task_gate_item.h"
#include "newhome/tasks/views/ui_new_home_task_item_msg_model.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "ranking/level_activity_control.h"
#include "tasks/messages.h"
#include "tasks/task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/flex_bar.h"

namespace fern {
namespace {

constexpr char kTable[] = "table_task";

// Gives 0 when there is no player or no current level, which SetPanelShow takes as no stars
// earned.
int CurrentLevel() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->GetCurrentLevelID().value_or(0) : 0;
}

}  // namespace

LevelTaskItem::LevelTaskItem(const Ref<Node>& node, int index) : UIElement(node), m_index(index) {
  flexBar = Get<FlexBar>("Mask");
  OnClick("MsgPanel/Bg", {Root().Get(), [this] { OnOpenClick(); }});
  OnClick("MsgPanel/btn_Receive", {Root().Get(), [this] { OnReceiveClick(); }});
}

// The task may be null, as for a row beyond the end of the list; the setters check for that
// themselves.
void LevelTaskItem::Open(const Ptr<TaskModel>& task, bool isTimeLevel) {
  m_model = task;
  m_IsTimeLevel = isTimeLevel;
  SetMsg();
}

void LevelTaskItem::SetMsg() {
  SetIcon();
  SetNumProgress();
  SetPanelShow();
}

void LevelTaskItem::SetIcon() {
  if (!m_model || !m_model->HasTask()) return;
  const std::optional<int> icon = TaskIconId(kTable, m_model->TaskIdNumber());
  Show("Mask/NumAnimationPanel/img_Icon", icon.has_value());
  if (icon) {
    SetItem("MsgPanel/Bg/Icon", *icon);
    // The "+n" beside the task shows its article left of the number.
    PlaceItem("Mask/NumAnimationPanel/img_Icon", Vec3(-50, 0, 0));
    SetItem("Mask/NumAnimationPanel/img_Icon", *icon);
  }
  // -1 stands for a row without a reward picture, and the claim button's picture is then left as
  // it is.
  const int reward = TableRow(kTable, m_model->taskId).Int("TaskAwardImage", -1);
  if (reward == -1) return;
  PlaceItem("MsgPanel/btn_Receive/Reward", std::nullopt);
  SetItem("MsgPanel/btn_Receive/Reward", reward);
}

// A picture of the row in a box of 100 x 100, moved where asked or left in the middle of its button.
void LevelTaskItem::PlaceItem(std::string_view path, std::optional<Vec3> position) const {
  const Ref<Node> holder = Child(path);
  if (position) holder->SetLocalPosition(*position);
  if (platform::RectLayout* rect = platform::RectLayout::Of(*holder)) rect->SetSize({100, 100});
}

void LevelTaskItem::SetNumProgress() {
  if (!m_model || !m_model->HasTask()) return;
  const int target = TableRow(kTable, m_model->taskId).Int("TaskAimPara4");
  SetText("MsgPanel/Bg/text_Num", TaskProgressText(m_model->taskOwnedNum, target));
}

void LevelTaskItem::SetPanelShow() {
  if (m_IsTimeLevel) {
    Root()->SetActive(true);
    Hide("MsgPanel/Bg");
    Hide("MsgPanel/btn_Receive");
    const Ptr<Player>& player = GameServer::GetInstance().player;
    const int level = CurrentLevel();
    // With 2 stars earned, rows 0 and 1 show as complete, and row 2 shows as ongoing with the
    // challenging text, since its index equals the count. With 3 earned, no row is marked as
    // challenging.
    const int stars = player && level ? player->levelActivityControl->GetLevelTotalStarNum(level) : 0;
    Show("MsgPanel/CompleteStarPanel", m_index < stars);
    Show("MsgPanel/TimeOnGoingStarPanel", m_index >= stars);
    Show("MsgPanel/TimeOnGoingStarPanel/text_challenging", m_index == stars);
    return;
  }
  if (!m_model || !m_model->HasTask()) {
    Root()->SetActive(false);
    return;
  }
  Root()->SetActive(true);
  // The details button, the claim button and the completed star exclude each other, so a state
  // change needs no more than another call here.
  const TaskStuta state = m_model->taskStuta;
  Show("MsgPanel/Bg", state == TaskStuta::Initiated || state == TaskStuta::OnGoning);
  Show("MsgPanel/btn_Receive", state == TaskStuta::Completed);
  Show("MsgPanel/CompleteStarPanel", state == TaskStuta::Received);
  Hide("MsgPanel/TimeOnGoingStarPanel");
}

// The id guards against a refresh for a task that this row no longer holds. The amounts are read
// from the held model, and a zero or negative addNum skips the "+n" animation but still redraws
// progress and panels.
void LevelTaskItem::OnRefresh(int taskId, int addNum) {
  if (!m_model || ToText(taskId) != m_model->taskId) return;
  if (addNum > 0) {
    if (flexBar) flexBar->Flex();
    SetText("Mask/NumAnimationPanel/text_Num", Format("+{0}", addNum));
  }
  SetNumProgress();
  SetPanelShow();
}

// The reward drops on the map once: the claim button goes with the state it showed for.
void LevelTaskItem::OnReceiveClick() {
  if (!m_model || m_model->taskStuta != TaskStuta::Completed) return;
  const int award = TableRow(kTable, m_model->taskId).Int("TaskAward");
  // Set before the drop is announced, so that another click fails the check above and cannot drop
  // the award twice.
  m_model->taskStuta = TaskStuta::Received;
  Notify(MSG_DROP, DropInputDropData(-1, GameConstants::SPRITE_SOURCE_TASK_RECEIVE_DROP, Cell(0, 0), -1, -1, award));
  SetPanelShow();
}

void LevelTaskItem::OnOpenClick() {
  if (!m_model || !m_model->HasTask()) return;
  const auto model = Make<UINewHomeTaskItemMsgModel>();
  model->id = m_model->TaskIdNumber();
  model->num = m_model->taskOwnedNum;
  model->tableName = kTable;
  UIManager::GetInstance().Open(UIDefine::UINewHomeTaskItemMsgView, model);
}

void UILevelTaskPresenter::RequestData() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const std::optional<int> level = player ? player->GetCurrentLevelID() : std::nullopt;
  // Without a player the level is empty too, so this test also guards the player dereference. On
  // return the rows keep what they last showed.
  if (!level || !player->taskControl) return;
  const bool timed = TableRow("table_level", *level).Int("Type", 0) == GameConstants::GAME_LEVEL_TYPE_TIME;
  View().SetData(player->taskControl->GetLevelTaskDatas(*level), timed);
}

void UILevelTaskView::OnCtor() { m_presenter = MakePresenter<UILevelTaskPresenter>(); }

void UILevelTaskView::OnLoaded() {
  // SetData indexes all three rows, so they must exist before any data arrives.
  for (int i = 0; i < 3; ++i) items.push_back(Make<LevelTaskItem>(Child(Format("Panel/Left/TaskItem_{0}", i)), i));
}

void UILevelTaskView::OnOpen(const Ptr<IUIModel>&) {
  whileOpen.Add(MSG_TASK_NOTIFYTASK_REFRESHTASKITEMCONTROL, {this, &UILevelTaskView::OnTaskRefresh});
  m_presenter->RequestData();
}

void UILevelTaskView::OnHide() { whileOpen.Clear(); }

void UILevelTaskView::SetData(const TaskList& tasks, bool isTimeLevel) {
  // With two tasks, row 2 gets null and hides itself, unless the level is timed.
  for (int i = 0; i < 3; ++i) items[i]->Open(i < static_cast<int>(tasks.size()) ? tasks[i] : nullptr, isTimeLevel);
  SetBgShow(tasks, isTimeLevel);
}

// The background goes only when the level is not timed and no entry holds a task; null entries are
// skipped.
void UILevelTaskView::SetBgShow(const TaskList& tasks, bool isTimeLevel) const {
  bool any = isTimeLevel;
  for (const Ptr<TaskModel>& task : tasks) any = any || (task && task->HasTask());
  Show("Panel/Left/Bg", any);
}

void UILevelTaskView::OnTaskRefresh(int index, const Ptr<TaskModel>& task, bool, int addNum) {
  // The index comes with the message, so it is checked against the rows before use; the row then
  // compares the task id as well.
  if (index < 0 || index >= static_cast<int>(items.size()) || !task) return;
  items[index]->OnRefresh(task->TaskIdNumber(), addNum);
}

}  // namespace fern
