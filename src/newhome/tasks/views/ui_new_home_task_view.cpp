/*
 * Runs two popups: the list of the chain's tasks, and the details of one task taken from any of
 * several tables. In the list, the presenter passes the tasks to the view, whose rows call back to
 * the presenter to open or close a shared explanation panel. In the details, the presenter reads
 * the table row named by its model and pushes each part into the view. The Go buttons of both end
 * in FindAndClose, which searches for the task's target, falls back step by step, and closes the
 * popup it was given.
 */
#include "newhome/tasks/views/ui_new_home_task_view.h"

#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "map/messages.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "newhome/tasks/task_icon.h"
#include "newhome/tasks/views/new_home_task_gate_item.h"
#include "newhome/tasks/views/ui_new_home_task_item_msg_model.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "platform/widgets/scroll_view.h"
#include "tasks/growing_back.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

constexpr const char* kChainTable = "table_task_newhome";
constexpr const char* kContent = "Panel/Scroll View/Viewport/Content";

// Null without a player or a control; callers then show an empty list or leave out the event.
NewHomelandTaskControl* Chain() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->newHomeTaskControl.Get() : nullptr;
}

constexpr int kFocusArticle = 1;
constexpr int kTargetIsArticle = 1;

// The one article that a task counts, when it names one and its Go looks for something else: the frame that a helper
// builds, where the Go looks for the hatchling that brings the helper.
std::optional<int64_t> CountedArticleBesideTheFocus(const TableRow& row) {
  if (row.Int("TaskAimPara2", -1) != kTargetIsArticle) return std::nullopt;
  // Text that is no number, or a number of zero or less, names no single article.
  const std::optional<int64_t> target = TryParseLong(row.Text("TaskAimPara3"));
  if (!target || *target <= 0) return std::nullopt;
  // The first search has already looked for this article, so a second would find nothing new. With
  // a target of 501, a Focus of 1 and a FocusName of 501 give nothing, while a FocusName of 77
  // gives 501.
  if (row.Int("Focus", -1) == kFocusArticle && row.Long("FocusName", -1) == *target) return std::nullopt;
  return target;
}

// Closes the view whatever the focus tool found: one answer for every row.
void FindAndClose(std::string_view table, int taskId, std::string_view view) {
  const TableRow row(table, taskId);
  // Only these two tables have TaskAimPara6 and the merged article read; rows of other tables
  // search with "-1" and no merged article.
  const bool withTarget = table == kChainTable || table == "table_task";
  const std::optional<int64_t> counted = table == kChainTable ? CountedArticleBesideTheFocus(row) : std::nullopt;
  // The callback owns copies of all it uses, so it needs neither the row nor the string views
  // after this function returns.
  const std::string closing(view);
  const int focusKind = row.Int("Focus", -1);
  const int64_t focusName = row.Long("FocusName", -1);
  const std::string tags = withTarget ? row.Text("TaskAimPara6") : std::string("-1");
  const std::optional<int64_t> merged = withTarget ? MergedArticleOf(row) : std::nullopt;
  // The searches run in order: the row's own focus, the counted article, then GoWhenNothingFound.
  // Each runs only if those before it found nothing, and the tip appears only when all have
  // failed.
  Notify(MSG_FOCUS_GUIDE, focusKind, focusName, tags,
         Action<bool>::Unowned([closing, counted, merged, focusKind, focusName, tags](bool found) {
           // Once the hatchling has brought its helper, the Go shows the frame that the helper is building.
           if (!found && counted) {
             // The inner answer is written into found by reference and read on the next line, so
             // the receiver has to answer before Notify returns.
             Notify(MSG_FOCUS_GUIDE, kFocusArticle, *counted, std::string("-1"),
                    Action<bool>::Unowned([&found](bool there) { found = there; }));
           }
           // A reaped-out wheat patch or a felled pine: the Go shows where it grows back; a source that is nowhere
           // on the island: another source of what the task counts, or the things themselves; nothing of it on the
           // island yet: the clouds that it waits under.
           if (!found) found = GoWhenNothingFound(focusKind, focusName, tags, merged);
           // Nothing to point at: the player is told rather than left guessing.
           if (!found) UICommonTools::GetInstance().ShowCommonTips(Localize("任务前往无目标飘字"));
           UIManager::GetInstance().Close(closing);
         }));
}

}  // namespace

// A row.

NewHomeTaskItem::NewHomeTaskItem(const Ref<Node>& node, int index, OpenChain openChain,
                                 std::function<void()> closeChain)
    : UIElement(node),
      m_index(index),
      m_actionOpenChainView(std::move(openChain)),
      m_actionClosewChainView(std::move(closeChain)) {
  OnClick("btn_Find", {Root().Get(), [this] { OnBtnFindClick(); }});
  OnClick("ItemIcon", {Root().Get(), [this] { OnBtnIconClick(); }});
}

// A row reacts only to its own index, so row 2 ignores a refresh meant for row 3. The model is
// stored before the setters run because they all read the task id from it, and a task that is null
// or empty hides the row before any of them does.
void NewHomeTaskItem::RefreshItem(const Ptr<TaskModel>& task, int index) {
  if (index != m_index) return;
  m_model = task;
  if (!task || !task->HasTask()) {
    Root()->SetActive(false);
    return;
  }
  SetBtnShow();
  SetIcon();
  SetProgressNum();
  SetTaskName();
  SetRewardsInfo();
}

void NewHomeTaskItem::SetBtnShow() {
  // A missing Focus counts as -1, so a row of the table without one gets no Go button.
  Show("btn_Find", TableRow(kChainTable, m_model->TaskIdNumber()).Int("Focus", -1) != -1);
}

void NewHomeTaskItem::SetIcon() {
  const std::optional<int> icon = TaskIconId(kChainTable, m_model->TaskIdNumber());
  // Rows are reused for other tasks, so the figure is hidden when there is no icon; otherwise the
  // last task's picture would remain.
  Show("ItemIcon/Figure", icon.has_value());
  if (icon) SetItem("ItemIcon", *icon);
}

void NewHomeTaskItem::SetProgressNum() {
  const int target = TableRow(kChainTable, m_model->TaskIdNumber()).Int("TaskAimPara4", -1);
  SetText("text_NumProgress", TaskProgressText(m_model->taskOwnedNum, target));
}

void NewHomeTaskItem::SetTaskName() {
  SetText("text_Desc",
          Localization::GetInstance().Format(TableRow(kChainTable, m_model->TaskIdNumber()).Text("TaskdecKey")));
}

// A slot without a reward keeps its place, hidden.
void NewHomeTaskItem::SetRewardsInfo() {
  for (int slot = 0; slot < 3; ++slot) {
    const TaskReward reward = TaskRewardOf(kChainTable, m_model->TaskIdNumber(), slot);
    const std::string item = Format("RewardPanel/RewardItem_{0}", slot);
    Show(item, reward.Given());
    if (!reward.Given()) continue;
    SetItem(item + "/img_RewardIcon", reward.type, reward.type);
    // A token without a level counts as 1, and the clamp keeps the name within ui_slot_0 to
    // ui_slot_5: a level of 7 uses ui_slot_5.
    const int level = TableRow("table_token", reward.type).Int("TokenChr", 1);
    SetSprite(item, Format("ui_slot_{0}", std::clamp(level, 0, 5)));
    SetText(item + "/text_Num", Format("x{0}", reward.amount));
  }
}

void NewHomeTaskItem::OnBtnIconClick() {
  // A row that has not been filled yet has no model, and a tap on it does nothing.
  if (m_model && m_actionOpenChainView) m_actionOpenChainView(Child("ItemIcon"), m_model->TaskIdNumber(), m_index);
}

// The explanation panel closes first, whatever follows. During the tutorial the tap only closes
// the list: no event is sent and no search starts.
void NewHomeTaskItem::OnBtnFindClick() {
  if (m_actionClosewChainView) m_actionClosewChainView();
  if (Tutorial::GetInstance().InTutorial()) return UIManager::GetInstance().Close(UIDefine::UINewHomeTaskView);
  if (!m_model) return;
  // Sent before the search, because the search ends by closing the list.
  if (NewHomelandTaskControl* chain = Chain()) chain->SendNewHomeTaskBI("newhome_taskfind", m_model->TaskIdNumber());
  FindAndClose(kChainTable, m_model->TaskIdNumber(), UIDefine::UINewHomeTaskView);
}

void NewHomeTaskItem::RefreshLocalization() { SetLocalized("btn_Find/text_Name", "新任务界面按钮1"); }

// The list's presenter.

void UINewHomeTaskPresenter::RequestData() {
  NewHomelandTaskControl* chain = Chain();
  // Without a control the view gets an empty list, which switches all rows off and shows the hint.
  if (!chain) return View().SetItem({});
  const TaskList& tasks = chain->GetNewHomelandTasks();
  View().SetItem(std::vector<Ptr<TaskModel>>(tasks.begin(), tasks.end()));
}

// Called once from OnLoaded. The other methods test taskChianView, so they can be called before
// this and do nothing then.
void UINewHomeTaskPresenter::SetChianPanelObj(const Ref<platform::Node>& panel) {
  taskChianView = std::make_unique<HomelandTaskChianView>(panel);
}

void UINewHomeTaskPresenter::OpenChainView(const Ref<platform::Node>& anchor, int taskId, int index) {
  const TableRow row(kChainTable, taskId);
  const int tip = row.Int("TaskTipType", 0);
  // Tip types 0 and -1 both mean that the task has no explanation; a missing column reads as 0.
  if (tip == 0 || tip == -1 || !taskChianView) return;
  taskChianView->Open(anchor, {.type = tip, .id = row.Int("TaskAimPara3", 0), .desc = row.Text("TaskTipsKey")}, index);
}

void UINewHomeTaskPresenter::CloseChainView() {
  if (taskChianView) taskChianView->Close();
}

void UINewHomeTaskPresenter::OnBtnCloseClick() { UIManager::GetInstance().Close(UIDefine::UINewHomeTaskView); }

// The panel is opened at a row's icon, and scrolling would move that icon away from under it.
void UINewHomeTaskPresenter::OnScrollChanged(Vec2) { CloseChainView(); }

void UINewHomeTaskPresenter::RefreshLocalization() {
  if (taskChianView) taskChianView->RefreshLocalization();
}

// The list.

UINewHomeTaskView::UINewHomeTaskView() = default;
UINewHomeTaskView::~UINewHomeTaskView() = default;

void UINewHomeTaskView::OnCtor() { presenter = MakePresenter<UINewHomeTaskPresenter>(); }

void UINewHomeTaskView::OnLoaded() {
  presenter->SetChianPanelObj(Child("Panel/ChainPanel"));
  Hide(Format("{0}/TaskItem", kContent));
  OnClick("Panel/btn_Close", {presenter.Get(), &UINewHomeTaskPresenter::OnBtnCloseClick});
  if (const Ref<platform::ScrollView> scroll = Get<platform::ScrollView>("Panel/Scroll View")) {
    scroll->onValueChanged.Add({presenter.Get(), &UINewHomeTaskPresenter::OnScrollChanged});
  }
}

void UINewHomeTaskView::RefreshLocalization() {
  SetLocalized("Panel/TittlePanel/text_tittle", "任务界面的标题");
  SetLocalized("Panel/text_Hint", "无任务可做");
  for (const auto& row : items) row->RefreshLocalization();
  presenter->RefreshLocalization();
}

void UINewHomeTaskView::OnOpen(const Ptr<IUIModel>&) {
  // The view keeps its scroll position between opens, so it is put back to the top here.
  Child(kContent)->SetLocalPosition(Vec3(0));
  presenter->RequestData();
}

void UINewHomeTaskView::OnHide() { presenter->Release(); }

// Row i shows task i for the row's whole life, because the index given at creation is the only one
// it answers to. With 4 rows and 2 tasks, rows 2 and 3 are switched off and kept, and a later
// longer list fills them again.
void UINewHomeTaskView::SetItem(const std::vector<Ptr<TaskModel>>& tasks) {
  const Ref<Node> content = Child(kContent);
  const Ref<Node> pattern = Child(Format("{0}/TaskItem", kContent));
  const size_t shared = std::min(tasks.size(), items.size());
  for (size_t i = 0; i < shared; ++i) {
    objs[i]->SetActive(true);
    objs[i]->SetName(Format("TaskItem{0}", tasks[i]->taskId));
    items[i]->Open(tasks[i]);
  }
  for (size_t i = items.size(); i < tasks.size(); ++i) {
    const Ref<Node> made = pattern->Clone(content);
    made->SetName(Format("TaskItem{0}", tasks[i]->taskId));
    // The row's callbacks hold this bare pointer, so the presenter made in OnCtor must not be
    // replaced while rows exist.
    UINewHomeTaskPresenter* owner = presenter.Get();
    auto row = std::make_unique<NewHomeTaskItem>(
        made, static_cast<int>(i),
        [owner](const Ref<Node>& anchor, int taskId, int index) { owner->OpenChainView(anchor, taskId, index); },
        [owner] { owner->CloseChainView(); });
    objs.push_back(made);
    // Activation comes before Open, so a row that is turned off while it is being filled stays
    // off.
    made->SetActive(true);
    row->Open(tasks[i]);
    // The view's RefreshLocalization reaches only rows that exist when it runs, so a new row sets
    // its fixed texts here.
    row->RefreshLocalization();
    items.push_back(std::move(row));
  }
  for (size_t i = tasks.size(); i < objs.size(); ++i) objs[i]->SetActive(false);
  Show("Panel/text_Hint", tasks.empty());
}

// The detail popup's presenter.

void UINewHomeTaskItemMsgPresenter::SetMsg() {
  if (!Model) return;
  const std::string& table = Model->tableName;
  // Task tables share one set of column names; any other table is read through the
  // CompletedCondition columns. Each field below picks its column by this flag, so a new task
  // table has to be added here.
  const bool taskTable = table == kChainTable || table == "table_task" || table == "table_activity_task";
  const TableRow row(table, Model->id);
  UINewHomeTaskItemMsgView& view = View();
  if (taskTable) {
    view.SetImage(TaskIconId(table, Model->id));
  } else {
    // Outside the task tables the condition's id is itself the picture's id, and text that doesn't
    // parse leaves the picture hidden.
    view.SetImage(TryParseInt(row.Get("CompletedConditionId")));
  }
  view.SetProgressNum(Model->num, row.Int(taskTable ? "TaskAimPara4" : "CompletedConditionNum", 0));
  view.SetRewardsInfo(taskTable);
  view.SetBtnShow(row.Int("Focus", -1));
  view.SetTaskName(row.Text(taskTable ? "TaskdecKey" : "CompletedConditionTitleKey"));
  const int tip = row.Int("TaskTipType", 0);
  if (tip != 0 && tip != -1) {
    OpenChainView(tip, row.Int(taskTable ? "TaskAimPara3" : "CompletedConditionId", 0),
                  row.Text(taskTable ? "TaskTipsKey" : "CompletedConditionDescribeKey"));
  } else if (taskChianView) {
    // The panel may still be open from the task shown before, whose explanation would stay beside
    // this one.
    taskChianView->Close();
  }
}

void UINewHomeTaskItemMsgPresenter::OpenChainView(int tipType, int articleId, std::string_view tipsKey) {
  // No anchor is passed here, unlike in the list: the panel is filled where it stands.
  if (taskChianView)
    taskChianView->RefreshItemShow({.type = tipType, .id = articleId, .desc = std::string(tipsKey)}, 1);
}

void UINewHomeTaskItemMsgPresenter::SetChianPanelObj(const Ref<platform::Node>& panel) {
  taskChianView = std::make_unique<HomelandTaskChianView>(panel);
}

void UINewHomeTaskItemMsgPresenter::OnBtnFindClick() {
  // The tutorial and a missing model both turn the tap into a plain close.
  if (Tutorial::GetInstance().InTutorial() || !Model) return OnBtnCloseClick();
  // The event belongs to the chain, so ids from other tables are not reported through it.
  if (Model->tableName == kChainTable) {
    if (NewHomelandTaskControl* chain = Chain()) chain->SendNewHomeTaskBI("newhome_taskfind", Model->id);
  }
  // Closing the popup clears Model in OnHide, and the table name lives in that model. FindAndClose
  // reads the name before it starts the search, and its callback must not use it later.
  FindAndClose(Model->tableName, Model->id, UIDefine::UINewHomeTaskItemMsgView);
}

void UINewHomeTaskItemMsgPresenter::OnBtnCloseClick() {
  UIManager::GetInstance().Close(UIDefine::UINewHomeTaskItemMsgView);
}

// The detail popup.

void UINewHomeTaskItemMsgView::OnCtor() { presenter = MakePresenter<UINewHomeTaskItemMsgPresenter>(); }

void UINewHomeTaskItemMsgView::OnLoaded() {
  presenter->SetChianPanelObj(Child("Panel/ChainPanel"));
  OnClick("Panel/btn_Close", {presenter.Get(), &UINewHomeTaskItemMsgPresenter::OnBtnCloseClick});
  OnClick("Panel/TaskMsg/btn_Find", {presenter.Get(), &UINewHomeTaskItemMsgPresenter::OnBtnFindClick});
}

void UINewHomeTaskItemMsgView::RefreshLocalization() {
  SetLocalized("Panel/TittlePanel/text_tittle", "任务界面的标题");
  SetLocalized("Panel/TaskMsg/Reward/text_RewardTitle", "任务奖励");
  SetLocalized("Panel/TaskMsg/btn_Find/text_Name", "新任务界面按钮1");
}

void UINewHomeTaskItemMsgView::OnOpen(const Ptr<IUIModel>& args) {
  // Set before RequestData, which would otherwise work with the null that OnHide leaves behind.
  presenter->Model = args.As<UINewHomeTaskItemMsgModel>();
  presenter->RequestData();
}

// Lets go of the task between opens; SetMsg and the Go button both test for the null.
void UINewHomeTaskItemMsgView::OnHide() { presenter->Model = nullptr; }

void UINewHomeTaskItemMsgView::SetImage(std::optional<int> iconId) {
  Show("Panel/TaskMsg/ArticleBg/IconPanel", iconId.has_value());
  if (iconId) SetItem("Panel/TaskMsg/ArticleBg/IconPanel", *iconId);
}

void UINewHomeTaskItemMsgView::SetProgressNum(int reached, int needed) {
  SetText("Panel/TaskMsg/ArticleBg/text_NumProgress", TaskProgressText(reached, needed, "#E96F6F"));
}

void UINewHomeTaskItemMsgView::SetRewardsInfo(bool show) {
  Show("Panel/TaskMsg/Reward", show);
  if (!show) return;
  // Needs a model when show is true. SetMsg, which calls this, has already returned if there is
  // none.
  const Ptr<UINewHomeTaskItemMsgModel>& model = presenter->Model;
  const std::string& table = model->tableName;
  if (table == "table_task") {
    // This table gives one picture with a fixed amount. All three slots are hidden first, since
    // the last task may have left the second and third showing.
    for (int slot = 0; slot < 3; ++slot) Hide(Format("Panel/TaskMsg/Reward/RewardPanel/RewardItem_{0}", slot));
    Show("Panel/TaskMsg/Reward/RewardPanel/RewardItem_0");
    const int image = TableRow(table, model->id).Int("TaskAwardImage", -1);
    // Without a picture the whole section goes, heading included, overriding the Show above.
    Show("Panel/TaskMsg/Reward", image != -1);
    if (image != -1) SetItem("Panel/TaskMsg/Reward/RewardPanel/RewardItem_0/img_RewardIcon", image);
    SetText("Panel/TaskMsg/Reward/RewardPanel/RewardItem_0/text_Num", "x1");
    return;
  }
  for (int slot = 0; slot < 3; ++slot) {
    const TaskReward reward = TaskRewardOf(table, model->id, slot);
    const std::string item = Format("Panel/TaskMsg/Reward/RewardPanel/RewardItem_{0}", slot);
    // Each slot is set either way, so one that is filled for this task comes back after being
    // hidden for another.
    Show(item, reward.Given());
    if (!reward.Given()) continue;
    SetItem(item + "/img_RewardIcon", reward.type, reward.type);
    SetText(item + "/text_Num", Format("x{0}", reward.amount));
  }
}

void UINewHomeTaskItemMsgView::SetBtnShow(int focus) {
  Show("Panel/TaskMsg/btn_Find", focus != -1);
  // Set on each call, so the label for focus 5 doesn't stay on the button when the next task has
  // another focus.
  SetLocalized("Panel/TaskMsg/btn_Find/text_Name", focus == 5 ? "登录FB" : "新任务界面按钮1");
}

void UINewHomeTaskItemMsgView::SetTaskName(std::string_view key) {
  SetText("Panel/TaskMsg/text_Desc", Localization::GetInstance().Format(key));
}

}  // namespace fern
