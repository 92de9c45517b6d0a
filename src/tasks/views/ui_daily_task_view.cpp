/*
 * Shows the day's tasks, lets the player claim them, and reports progress on the main screen. The
 * window's presenter sorts the tasks and fills the rows; a row pays out its own claim and then
 * tells the window, which claims the all-clear task and the streak reward once every ordinary task
 * is claimed. The entry button queues progress reports, plays them one at a time and opens the
 * completion ribbons for finished tasks. The ribbons share three slots and are moved each frame to
 * keep clear of what else is on the screen. Task state lives in the shared TaskModel objects, so a
 * claim changes it there before the views are drawn again.
 */
#include "tasks/views/ui_daily_task_view.h"

#include <algorithm>
#include <optional>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/routine.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "hud/hud_manager.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/player_data_helper.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/draw/screen.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/slider.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/growing_back.h"
#include "tasks/messages.h"
#include "tasks/newbie/newbie_task_control.h"
#include "tasks/views/ui_newbie_task_control.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/overlays/clear_of_views.h"
#include "ui/overlays/ui_animation_input.h"
#include "ui/overlays/ui_little_tips_model.h"
#include "ui/widgets/flex_bar.h"
#include "ui/widgets/ui_arrow_control.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

constexpr const char* kTable = "table_task_everyday";
constexpr const char* kContent = "Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll View/Viewport/Content";
constexpr const char* kAnchor = "Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll View/Viewport/point";
constexpr float kScrollSeconds = 0.25f;
constexpr const char* kStrip = "Panel/Img_Bg/DailytaskPanel/FiveTimesRewardBg";
constexpr const char* kAllClear = "Panel/Img_Bg/DailytaskPanel/FiveTimesRewardBg/AllClearPanel";
constexpr const char* kTabs = "Panel/Img_Bg/ImgTitleBg/BtnsPanel";

// Null while no player is loaded, so callers test the result before they use it.
DailyTaskControl* Daily() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->dailyTaskControl.Get() : nullptr;
}

NewbieTaskControl* Newbie() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->newbieTaskControl.Get() : nullptr;
}

// A row without a usable Sort counts as 0, and the comparer then places it by state and id alone.
int SortOf(const TaskModel& task) { return TableRow(kTable, task.taskId).Int("Sort", 0); }

// Without a UI camera the position comes back as it was given.
Vec3 ToScreen(Vec3 world) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

// Sent after a claim, so the count it reports already includes the task just claimed, if the
// control counts that state.
void Analytics(std::string_view taskId) {
  const DailyTaskControl* daily = Daily();
  BIParameters parameters;
  parameters.Set("taskid", std::string(taskId));
  parameters.Set("taskcount", ToText(daily ? daily->GetTasksCompleteCount() : 0));
  parameters.Set("taskaward", "1");
  Notify(MSG_BI_EVENT, std::string("Task_everyday"), parameters);
}

// The player's gains are on disk before the window moves on: a claim is never lost, nor made twice.
void SaveClaim() { SaveTablesNow({GameConstants::STORAGE_TABLE_COIN, GameConstants::STORAGE_TABLE_DAILY_TASK}); }

// Clears the arrows of an earlier Go before new ones are shown, so that two targets are never
// pointed at together.
void HideArrows() {
  Notify(MSG_ARROWS_HIDE_MAP);
  Notify(MSG_ARROWS_HIDE_SHOP);
  Notify(MSG_ARROWS_HIDE_EPITAPH);
  Notify(MSG_ARROWS_HIDE_ORDER);
}

// Where the task button's report bar shows on the screen while it is out: the part of its sliding content inside its
// mask. Nothing while it is in, or while the button is not on the screen.
std::optional<Rect> ReportBarOnScreen() {
  UIManager& views = UIManager::GetInstance();
  // Asked first, since the panel is fetched only when it is open.
  if (!views.PanelIsOpen(UIDefine::UIDailyTaskGateView)) return std::nullopt;
  const Ptr<UIDailyTaskGateView> gate = views.GetPanelView<UIDailyTaskGateView>(UIDefine::UIDailyTaskGateView);
  const Ref<FlexBar> bar = gate ? gate->Bar() : nullptr;
  if (!bar || !bar->m_flexTarget || !bar->m_flexTarget->GetNode().ActiveInHierarchy()) return std::nullopt;
  const Rect mask = ClearOfViews::OnScreen(bar->GetNode());
  const Rect content = ClearOfViews::OnScreen(bar->m_flexTarget->GetNode());
  // The visible part is where mask and content overlap. With a mask from x 100 to 300 and content
  // from 250 to 450, left is 250 and right is 300, a strip 50 wide.
  const float left = std::max(mask.x, content.x);
  const float right = std::min(mask.Max().x, content.Max().x);
  const float bottom = std::max(mask.y, content.y);
  const float top = std::min(mask.Max().y, content.Max().y);
  // Less than one pixel either way counts as hidden. A bar that is fully in has no overlap, and
  // right minus left is then zero or negative.
  if (right - left < 1 || top - bottom < 1) return std::nullopt;
  return Rect{left, bottom, right - left, top - bottom};
}

}  // namespace

bool DailyTaskModelComparer::Before(const TaskModel& first, const TaskModel& second) {
  // A total order: state by its rank, then Sort, then the id, so that a sort never meets two that it cannot place.
  const auto rank = [](TaskStuta state) {
    // Claimable tasks come first and claimed ones last. Wait and OutDate share rank 3, so they
    // stand between the tasks that can still move and those already received, and Sort then
    // decides between them.
    switch (state) {
      case TaskStuta::Completed: return 0;
      case TaskStuta::OnGoning: return 1;
      case TaskStuta::Initiated: return 2;
      case TaskStuta::Received: return 4;
      default: return 3;
    }
  };
  if (rank(first.taskStuta) != rank(second.taskStuta)) return rank(first.taskStuta) < rank(second.taskStuta);
  if (SortOf(first) != SortOf(second)) return SortOf(first) < SortOf(second);
  return first.taskId < second.taskId;
}

// A row.

UIDailyTaskItem::UIDailyTaskItem(const Ref<Node>& node, UIDailyTaskView& owner) : UIElement(node), window(owner) {
  OnClick("Bg/BtnsPanel/btn_Go", {Root().Get(), [this] { OnGoItBtnCLick(); }});
  OnClick("Bg/BtnsPanel/btn_Received", {Root().Get(), [this] { OnReceiveBtnCLick(); }});
}

// Draws the whole row again from the task and its table row, so it serves the first filling as
// well as every later change. A null task leaves the old picture standing.
void UIDailyTaskItem::RefreshItem(int index, const Ptr<TaskModel>& task) {
  m_index = index;
  m_model = task;
  if (!task) return;
  const TableRow row(kTable, task->taskId);
  const std::string desc = Localization::GetInstance().Format(row.Text("TaskTipsKey"));
  SetText("Bg/text_Desc", desc);
  SetText("Bg/Bg_Complete/text_Desc_Complete", desc);
  const int target = row.Int("TaskAimPara4", 1);
  // Progress beyond the target is cut off: 7 of 5 shows as "5 / 5" with a full bar.
  const int reached = std::min(task->taskOwnedNum, target);
  // A target of zero or less shows a full bar instead of dividing by it.
  SetProgress("Bg/slider_Progress", target > 0 ? static_cast<float>(reached) / static_cast<float>(target) : 1.0f);
  SetText("Bg/text_Progress", Format("{0} / {1}", reached, target));
  const bool done = task->taskStuta == TaskStuta::Completed || task->taskStuta == TaskStuta::Received;
  Show("Bg/Bg_Complete", done);
  SetRewardShow();
  RefreshBtnsShow(task->taskStuta);
}

// The all-clear task shows a text in place of reward pictures. For the others each of the two
// slots is hidden when its award type is empty or "-1".
void UIDailyTaskItem::SetRewardShow() {
  const TableRow row(kTable, m_model->taskId);
  const bool allClear = m_model->taskAimType == TaskAimType::AllClearDailyTask;
  Show("Bg/RewardsPanel/Rewards", !allClear);
  Show("Bg/RewardsPanel/text_AllClear", allClear);
  if (allClear) return;
  for (int slot = 0; slot < 2; ++slot) {
    const std::string kind = row.Text(Format("TaskAwardType{0}", slot + 1));
    const std::string item = Format("Bg/RewardsPanel/Rewards/RewardItem_{0}", slot);
    const bool shown = !kind.empty() && kind != "-1";
    Show(item, shown);
    if (!shown) continue;
    const int type = TryParseInt(kind).value_or(0);
    // Type 1 is an item, whose id stands in the Awardid column. Any other type is itself the id to
    // draw. OnReceiveBtnCLick pays by the same split, so the two have to change together.
    if (type == 1) {
      SetItem(item + "/img_Show", row.Int(Format("Awardid{0}", slot + 1), 0));
    } else {
      SetItem(item + "/img_Show", type, type);
    }
    SetText(item + "/text_Num", row.Text(Format("Num{0}", slot + 1)));
  }
}

// At most one of the three shows. A task in Wait or OutDate shows none of them.
void UIDailyTaskItem::RefreshBtnsShow(TaskStuta state) {
  const bool open = state == TaskStuta::Initiated || state == TaskStuta::OnGoning;
  Show("Bg/BtnsPanel/btn_Go", open);
  Show("Bg/BtnsPanel/btn_Received", state == TaskStuta::Completed);
  Show("Bg/BtnsPanel/text_Finish", state == TaskStuta::Received);
}

void UIDailyTaskItem::RefreshLocalization() {
  SetLocalized("Bg/RewardsPanel/TitleBg/text_Title", "每日任务标题文字104");
  SetLocalized("Bg/BtnsPanel/btn_Go/Text", "每日任务按钮文字105");
  SetLocalized("Bg/BtnsPanel/btn_Received/Text", "每日任务按钮文字106");
  SetLocalized("Bg/BtnsPanel/text_Finish", "每日任务按钮文字107");
  SetLocalized("Bg/RewardsPanel/text_AllClear", "每日任务文字103");
}

// GuideType chooses what Go does: 1 to 5, 7 and 9 look for something on the map, 6 points arrows
// at a button named in the table, and 8 scrolls within this window. Any other value shows at most
// the hint.
void UIDailyTaskItem::OnGoItBtnCLick() {
  if (!m_model) return;
  const TableRow row(kTable, m_model->taskId);
  const int guide = row.Int("GuideType", 0);
  const std::string hint = row.Text("GuidePara");
  if (!hint.empty()) UICommonTools::GetInstance().ShowCommonTips(Localization::GetInstance().Format(hint));
  // A felled pine or a reaped-out wheat patch: the Go shows where it grows back.
  const int64_t target = row.Long("GuideParabeizhu", -1);
  const std::string tags = row.Text("TaskAimPara6");
  const std::optional<int64_t> counted = MergedArticleOf(row);
  // The answer may come after this row has been filled with another task, so everything it needs
  // is captured by value and nothing through this. The window closes whether or not something was
  // found; the fallback runs before that.
  const Action<bool> close = Action<bool>::Unowned([guide, target, tags, counted](bool found) {
    if (!found) GoWhenNothingFound(guide, target, tags, counted);
    UIManager::GetInstance().Close(UIDefine::UIDailyTaskView);
  });
  if ((guide >= 1 && guide <= 5) || guide == 7) {
    Notify(MSG_FOCUS_GUIDE, guide, target, row.Text("TaskAimPara6"), close);
  } else if (guide == 9) {
    // The message gets -1 as its target and searches by the tags alone, while the callback still
    // holds the target from the table.
    Notify(MSG_FOCUS_GUIDE, 9, int64_t{-1}, row.Text("TaskAimPara6"), close);
  } else if (guide == 6) {
    // The four known keys each bring up their own arrow. An unknown key shows none, but the old
    // arrows are hidden and the window closes all the same.
    HideArrows();
    const std::string key = row.Text("GuideParabeizhu");
    if (key == "Map") Notify(MSG_ARROWS_SHOW_MAP);
    if (key == "Shop") Notify(MSG_ARROWS_SHOW_SHOP);
    if (key == "AwardBox") Notify(MSG_ARROWS_SHOW_EPITAPH);
    if (key == "Order") Notify(MSG_ARROWS_SHOW_ORDER);
    UIManager::GetInstance().Close(UIDefine::UIDailyTaskView);
  } else if (guide == 8) {
    HideArrows();
    // The window stays open here, because the arrow is to point at one of its own rows.
    window.ScrollOnUp();
  }
}

// The state changes first, so that a second tap finds the task claimed.
void UIDailyTaskItem::OnReceiveBtnCLick() {
  if (!m_model || m_model->taskStuta != TaskStuta::Completed) return;
  const Ptr<TaskModel> task = m_model;
  // The list and the window share this object, so the change is seen at once by the red dots and
  // by the all-claimed test at the end of this method.
  task->taskStuta = TaskStuta::Received;
  RefreshItem(m_index, task);
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPOINT);
  const TableRow row(kTable, task->taskId);
  for (int slot = 0; slot < 2; ++slot) {
    // A slot is paid here only when its Para cell is "2" and its type is not -1; otherwise nothing
    // is given for it.
    if (row.Text(Format("TaskAward{0}Para", slot + 1)) != "2") continue;
    const int kind = row.Int(Format("TaskAwardType{0}", slot + 1), -1);
    if (kind == -1) continue;
    const int num = row.Int(Format("Num{0}", slot + 1), 0);
    const Ref<Node> icon = TryChild(Format("Bg/RewardsPanel/Rewards/RewardItem_{0}/img_Show", slot));
    // The flight starts at the reward's picture. If the picture is missing it starts at zero, and
    // the reward is still given.
    const Vec3 from = icon ? ToScreen(icon->Position()) : Vec3(0);
    if (kind == 1) {
      const int item = row.Int(Format("Awardid{0}", slot + 1), 0);
      DropEntityData drop(-1, 1, MapTransfer::ConvertScreenToCell(Vec2(from)), -1, -1);
      // The item goes to the map named in the table, 9998 if the cell gives none, whatever map is
      // open now.
      drop.toLevelId = row.Int(Format("DropLevelID{0}", slot + 1), 9998);
      drop.dropPlaceType = DropPlaceType::TO_SPECIFIC_LEVEL;
      drop.DropItem(TableRow("table_sprite", item).Long("Type", 0), item, num);
      Notify(MSG_DROP_ITEM_EVENT, drop);
    } else {
      // The animation is announced before the balance changes, and both get the same kind and
      // number.
      Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t{kind}, num, from, Action<float>());
      CoinHelper::OperationNumber(kind, num, MonitorOperation::Plus, BI::ObtainPath::每日任务);
    }
  }
  SaveClaim();
  Analytics(task->taskId);
  // Comes last, because it may go on to claim the all-clear task, which pays and saves once more
  // by itself. By then this claim has been paid, saved and reported.
  window.DailyTaskRewardReceived();
}

// The presenter.

UIDailyTaskPresenter::UIDailyTaskPresenter() = default;
UIDailyTaskPresenter::~UIDailyTaskPresenter() = default;

void UIDailyTaskPresenter::SetNewbieTaskControl(const Ref<platform::Node>& panel, const Action<>& action) {
  newbieTaskControl = std::make_unique<UINewbieTaskControl>(panel, action);
}

void UIDailyTaskPresenter::RefreshLocalization() {
  if (newbieTaskControl) newbieTaskControl->RefreshLocalization();
}

// Leaves out null entries, empty slots and the all-clear task. What remains can be dereferenced
// without a test, and the sort in RequestData and the check in DailyTaskRewardReceived both rely
// on that.
std::vector<Ptr<TaskModel>> UIDailyTaskPresenter::GetNotAllCearDailyTaskData(const TaskList& tasks) {
  std::vector<Ptr<TaskModel>> ordinary;
  for (const Ptr<TaskModel>& task : tasks) {
    if (task && task->HasTask() && task->taskAimType != TaskAimType::AllClearDailyTask) ordinary.push_back(task);
  }
  return ordinary;
}

// The first all-clear task in the list, or null when the day has none; the window then hides the
// panel for it.
Ptr<TaskModel> UIDailyTaskPresenter::GetAllClearTaskData(const TaskList& tasks) {
  for (const Ptr<TaskModel>& task : tasks) {
    if (task && task->taskAimType == TaskAimType::AllClearDailyTask) return task;
  }
  return nullptr;
}

// Fills the whole window from the current data. It runs on opening and again whenever the view is
// told to refresh.
void UIDailyTaskPresenter::RequestData() {
  DailyTaskControl* daily = Daily();
  if (!daily) return;
  const TaskList& tasks = daily->GetDailyTasks();
  std::vector<Ptr<TaskModel>> rows = GetNotAllCearDailyTaskData(tasks);
  // Sorts a separate vector of pointers, so the saved list keeps its order while the tasks
  // themselves stay shared with it.
  std::ranges::sort(
      rows, [](const Ptr<TaskModel>& a, const Ptr<TaskModel>& b) { return DailyTaskModelComparer::Before(*a, *b); });
  View().RefreshTaskItem(rows);
  View().RefreshAllClearDailyTask(GetAllClearTaskData(tasks));
  View().RefreshDailyRewardProgress(daily->RunTimeData().completeDays);
  View().RefreshTimeShow(daily->RunTimeData().todayFinishTime);
  if (newbieTaskControl) newbieTaskControl->SetMsg();
}

void UIDailyTaskPresenter::OnBtnCloseClick() { UIManager::GetInstance().Close(UIDefine::UIDailyTaskView); }

// The window.

UIDailyTaskView::UIDailyTaskView() = default;
UIDailyTaskView::~UIDailyTaskView() = default;

void UIDailyTaskView::OnCtor() { m_presenter = MakePresenter<UIDailyTaskPresenter>(); }

void UIDailyTaskView::OnLoaded() {
  OnClick("Panel/Img_Bg/btn_Close", {m_presenter.Get(), &UIDailyTaskPresenter::OnBtnCloseClick});
  OnClick(std::string(kAllClear) + "/BtnsPanel/btn_Go", {this, &UIDailyTaskView::ScrollOnUp});
  // The row in the layout is only a pattern to clone and must not show itself.
  Hide(std::string(kContent) + "/Item");
  OnClick(std::string(kTabs) + "/DailytaskBtnPanel", {this, &UIDailyTaskView::OnBtnDailytaskClick});
  OnClick(std::string(kTabs) + "/NewbietaskBtnPanel", {this, &UIDailyTaskView::OnBtnNewbietaskClick});
  m_presenter->SetNewbieTaskControl(Child("Panel/Img_Bg/NewbieTaskPanel"), {this, &UIDailyTaskView::SetRedpoint});
  MakeRows();
}

// One row for each task except the all-clear one, which has its own panel: a list of 6 makes 5
// rows. Rows are added but never removed; RefreshTaskItem hides those left over when a later list
// is shorter. It is called again on each opening, since the list may have been missing or shorter
// when the window was loaded.
void UIDailyTaskView::MakeRows() {
  const DailyTaskControl* daily = Daily();
  const int rows = daily ? std::max(daily->Count() - 1, 0) : 0;
  const Ref<Node> content = Child(kContent);
  const Ref<Node> pattern = Child(std::string(kContent) + "/Item");
  while (static_cast<int>(m_tyaskItems.size()) < rows) {
    const Ref<Node> made = pattern->Clone(content);
    made->SetName(Format("Item{0}", m_tyaskItems.size()));
    // The clone is switched on here because its pattern is hidden.
    made->SetActive(true);
    m_tyaskItems.push_back(std::make_unique<UIDailyTaskItem>(made, *this));
  }
}

void UIDailyTaskView::RefreshLocalization() {
  SetLocalized("Panel/Img_Bg/DailytaskPanel/UpdateTime/text_Title", "每日任务文字102");
  SetLocalized(std::string(kAllClear) + "/hintBg/text_Hint", "每日任务面板提示101");
  SetLocalized("Panel/Img_Bg/ImgTitleBg/text_DailytaskTitle", "每日任务标题101");
  SetLocalized(std::string(kAllClear) + "/text_rewardTittle", "每日任务全完成标题文字");
  SetLocalized(std::string(kStrip) + "/text_StreakTitle", "每日任务连续天数标题");
  SetLocalized(std::string(kAllClear) + "/BtnsPanel/btn_Go/Text", "每日任务按钮文字105");
  SetLocalized("Panel/Img_Bg/ImgTitleBg/text_NewbieTaskTitle", "新手任务标题");
  SetLocalized(std::string(kTabs) + "/DailytaskBtnPanel/Text", "每日任务标题101");
  SetLocalized(std::string(kTabs) + "/NewbietaskBtnPanel/Text", "新手任务标题");
  for (const auto& row : m_tyaskItems) row->RefreshLocalization();
  m_presenter->RefreshLocalization();
}

void UIDailyTaskView::OnOpen(const Ptr<IUIModel>&) {
  // Before RequestData, which fills only rows that already exist.
  MakeRows();
  SetTittleShow();
  m_presenter->RequestData();
  Scroll(0);
  // Cleared before adding, so that opening again without a hide in between does not leave each
  // handler subscribed twice.
  whileShown.Clear();
  whileShown.Add(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPROGRESS,
                 {this, [this](Ptr<TaskModel> task) { RefreshTaskItem(task); }});
  whileShown.Add(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKVIEW,
                 {m_presenter.Get(), &UIDailyTaskPresenter::RequestData});
  whileShown.Add(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIME, {this, &UIDailyTaskView::UpdateTimeShow});
}

void UIDailyTaskView::OnHide() {
  whileShown.Clear();
  // Lets go of the items that ReceivedDailyReward put into the shop bubble while the window was
  // open.
  Notify(MSG_SHOP_BUBBLE_END);
  Notify(MSG_POPUP_PROCESSING_END);
}

// Chooses between one panel and two tabs. Daily open with the starter tasks closed or all complete
// gives the daily panel alone; starter tasks open and unfinished with daily closed gives theirs
// alone; both open and the starter tasks unfinished gives tabs. With neither, the panels and the
// ribbon are all hidden.
void UIDailyTaskView::SetTittleShow() {
  const DailyTaskControl* daily = Daily();
  const NewbieTaskControl* newbie = Newbie();
  const bool d = daily && daily->RunTimeData().isOpen;
  const bool n = newbie && newbie->IsOpen();
  const bool a = newbie && newbie->NewBieAllTaskIsComplete();
  const bool dailyAlone = d && (a || !n);
  const bool newbieAlone = n && !d && !a;
  Show("Panel/Img_Bg/ImgTitleBg/text_DailytaskTitle", dailyAlone);
  Show("Panel/Img_Bg/DailytaskPanel", dailyAlone);
  Show("Panel/Img_Bg/ImgTitleBg/text_NewbieTaskTitle", newbieAlone);
  Show("Panel/Img_Bg/NewbieTaskPanel", newbieAlone);
  Show("Panel/Img_Bg/ImgTitleBg/img_Ribbon", dailyAlone || newbieAlone);
  const bool tabs = d && n && !a;
  Show(kTabs, tabs);
  if (!tabs) return;
  // Tabs exist only when both controls do, so neither needs a null test here. The daily tab opens
  // first, unless only the starter tasks have something to claim.
  SelectTab(daily->HasCanReceivedTask() || !newbie->NewBieHasCanReceived());
  SetRedpoint();
}

// The pressed tab shows its panel and its mark.
void UIDailyTaskView::SelectTab(bool daily) {
  Show("Panel/Img_Bg/DailytaskPanel", daily);
  Show(std::string(kTabs) + "/DailytaskBtnPanel/Img_Selected", daily);
  Show("Panel/Img_Bg/NewbieTaskPanel", !daily);
  Show(std::string(kTabs) + "/NewbietaskBtnPanel/Img_Selected", !daily);
}

// Also handed to the starter panel as its callback, so a claim there renews the dots of both tabs.
void UIDailyTaskView::SetRedpoint() {
  const DailyTaskControl* daily = Daily();
  const NewbieTaskControl* newbie = Newbie();
  Show(std::string(kTabs) + "/DailytaskBtnPanel/Img_Redpoint", daily && daily->HasCanReceivedTask());
  Show(std::string(kTabs) + "/NewbietaskBtnPanel/Img_Redpoint", newbie && newbie->NewBieHasCanReceived());
}

void UIDailyTaskView::OnBtnDailytaskClick() {
  SelectTab(true);
  // The starter control is told which tab is in front: 2 for the daily tab, 1 for the starter tab.
  if (NewbieTaskControl* newbie = Newbie()) newbie->NotifyTaskTab(2);
}

void UIDailyTaskView::OnBtnNewbietaskClick() {
  SelectTab(false);
  if (NewbieTaskControl* newbie = Newbie()) newbie->NotifyTaskTab(1);
}

// m_models keeps the order of the rows, so one index serves for both. GetFirstUnCompleteIndex and
// the single-task refresh depend on this.
void UIDailyTaskView::RefreshTaskItem(const std::vector<Ptr<TaskModel>>& tasks) {
  m_models = tasks;
  for (size_t i = 0; i < m_tyaskItems.size(); ++i) {
    const bool shown = i < tasks.size();
    m_tyaskItems[i]->Root()->SetActive(shown);
    if (shown) m_tyaskItems[i]->RefreshItem(static_cast<int>(i), tasks[i]);
  }
}

// Redraws one task in the place it already has. The list is not sorted again, so a row does not
// jump while the player looks at it; a new order comes with the next RequestData.
void UIDailyTaskView::RefreshTaskItem(const Ptr<TaskModel>& task) {
  if (!task) return;
  if (task->taskAimType == TaskAimType::AllClearDailyTask) return RefreshAllClearDailyTask(task);
  // Compares pointers and not ids, so a task object that is not in the current list is ignored.
  const auto at = std::ranges::find(m_models, task);
  if (at == m_models.end()) return;
  const size_t index = static_cast<size_t>(at - m_models.begin());
  if (index < m_tyaskItems.size()) m_tyaskItems[index]->RefreshItem(static_cast<int>(index), task);
  if (const DailyTaskControl* daily = Daily()) RefreshDailyRewardProgress(daily->RunTimeData().completeDays);
}

// Remembers the all-clear task in m_model, which both the automatic claim and the streak reward
// read later. Null clears it and hides the panel.
void UIDailyTaskView::RefreshAllClearDailyTask(const Ptr<TaskModel>& task) {
  m_model = task;
  Show(kAllClear, task != nullptr);
  if (!task) return;
  const int target = TableRow(kTable, task->taskId).Int("TaskAimPara4", 0);
  SetText(std::string(kAllClear) + "/hintBg/text_Progress", Format("( {0} / {1} )", task->taskOwnedNum, target));
  Show(std::string(kAllClear) + "/BtnsPanel/btn_Go", task->IsJudged());
  // This claim has no button to press: DailyTaskRewardReceived makes it once all other tasks are
  // claimed.
  Hide(std::string(kAllClear) + "/BtnsPanel/btn_Received");
}

// Draws the five-step streak. With 2 days complete, steps 0 and 1 are ticked and step 2 is marked
// as today. The mark is left out once today's tasks and the all-clear reward are done.
void UIDailyTaskView::RefreshDailyRewardProgress(int completeDays) {
  const DailyTaskControl* daily = Daily();
  const bool todayDone = daily && daily->TasksIsAllComplete() && daily->AllClearTaskIsReceived();
  for (int step = 0; step < 5; ++step) {
    const std::string tag = Format("{0}/ProgressTags/Item_{1}", kStrip, step);
    Show(tag + "/img_Today", !todayDone && step == std::min(completeDays, 4));
    Show(tag + "/img_Complete", step < completeDays);
  }
  // There are four stretches between five steps, so each is a quarter and the first day fills
  // none: 3 days give 2 * 0.25 = 0.5, and 5 days or more give a full bar.
  const float value = completeDays <= 1 ? 0.0f : std::min(completeDays - 1, 4) * 0.25f;
  SetProgress(std::string(kStrip) + "/slider_Progress", value);
  int step = 0;
  for (const TableRow& row : TableRow::All("table_award_everyday")) {
    // The strip has five places, so further rows of the table are not drawn.
    if (step >= 5) break;
    const std::string item = Format("{0}/Rewards/RewardItem_{1}", kStrip, step++);
    const int type = row.Int("TodayAwardType", -1);
    if (type == 1) {
      SetItem(item + "/img_ShowBg/img_Show", row.Int("TaskAward2", 0));
    } else if (type != -1) {
      SetItem(item + "/img_ShowBg/img_Show", type, type);
    }
    const std::string num = row.Text("Num2");
    // A single piece shows no number; others read like "x5".
    Show(item + "/text_Num", num != "1");
    SetText(item + "/text_Num", Format("x{0}", num));
  }
}

void UIDailyTaskView::RefreshTimeShow(int64_t targetTime) {
  // A finish time already passed counts as zero left, so the text never runs negative.
  const int64_t left = std::max<int64_t>(0, targetTime - TimeHelper::GetTimeStamp(false));
  UpdateTimeShow(TimeHelper::GetHaveHourTimeFormat(static_cast<int>(left)));
}

void UIDailyTaskView::UpdateTimeShow(std::string text) {
  SetText("Panel/Img_Bg/DailytaskPanel/UpdateTime/text_UpdateTime", text);
}

// The list is sorted with claimable tasks first, so this finds the first one still to be played,
// after those. With none left it answers 0, the top row.
int UIDailyTaskView::GetFirstUnCompleteIndex() const {
  for (size_t i = 0; i < m_models.size(); ++i) {
    if (m_models[i]->IsJudged()) return static_cast<int>(i);
  }
  return 0;
}

// Moves the content so that the chosen row comes level with the anchor. An index without a row
// does nothing, which covers an opening with no tasks.
void UIDailyTaskView::Scroll(int index) {
  if (index < 0 || index >= static_cast<int>(m_tyaskItems.size())) return;
  const Ref<Node> content = Child(kContent);
  const Ref<Node> panel = Child("Panel");
  const Ref<Node> anchor = Child(kAnchor);
  // Row and anchor are measured in Panel's space, since it is a local position that gets moved.
  // With the row at -300 and the anchor at -100 the difference is -200, so the content goes up by
  // 200.
  const float rowY = panel->InverseTransformPoint(m_tyaskItems[index]->Root()->Position()).y;
  const float anchorY = panel->InverseTransformPoint(anchor->Position()).y;
  // An earlier scroll still running would pull the content towards its own goal against the new
  // one.
  platform::KillTweens(content.Get());
  platform::TweenLocalMoveY(*content, content->LocalPosition().y - (rowY - anchorY), kScrollSeconds);
}

void UIDailyTaskView::ScrollOnUp() {
  const int index = GetFirstUnCompleteIndex();
  Scroll(index);
  StartArrows(index);
}

void UIDailyTaskView::StartArrows(int index) { StartRoutine(this, ShowArrows(index)); }

Routine UIDailyTaskView::ShowArrows(int index) {
  // Waits as long as the scroll takes, so that the arrow appears at a row which has come to rest.
  co_await RealSeconds(kScrollSeconds);
  // Checked here as well as in Scroll, because ScrollOnUp starts this routine even when there was
  // no row to scroll to.
  if (index < 0 || index >= static_cast<int>(m_tyaskItems.size())) co_return;
  const Ref<Node> point = m_tyaskItems[index]->Root()->FindDescendant("arrowsPoint");
  if (!point) co_return;
  const Ptr<UILittleTipsModel> tips = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::ARROWS);
  tips->trans = point;
  tips->arrowsDir = 1;
  Notify(MSG_UI_TIPSPANEL_OPEN, tips);
}

// Called by a row after each claim, and claims the all-clear task when nothing else is left. If
// any ordinary task is unclaimed, or the all-clear task is not yet Completed, only the dots
// change.
void UIDailyTaskView::DailyTaskRewardReceived() {
  // The tab's dot answers the claim at once, not the next claim on the starter tab.
  SetRedpoint();
  const DailyTaskControl* daily = Daily();
  if (!daily || !m_model) return;
  const std::vector<Ptr<TaskModel>> ordinary =
      UIDailyTaskPresenter::GetNotAllCearDailyTaskData(daily->RunTimeData().taskDatas);
  // An empty list also passes this test, and then the state of the all-clear task alone decides.
  const bool allClaimed =
      std::ranges::all_of(ordinary, [](const Ptr<TaskModel>& t) { return t->taskStuta == TaskStuta::Received; });
  if (allClaimed && m_model->taskStuta == TaskStuta::Completed) OnBtnReceiveClick();
}

// Claims the all-clear task and moves the streak on by one day. Any state but Completed is turned
// away, so a second call gives nothing.
void UIDailyTaskView::OnBtnReceiveClick() {
  DailyTaskControl* daily = Daily();
  if (!daily || !m_model || m_model->taskStuta != TaskStuta::Completed) return;
  // Must come before the strip is redrawn, because RefreshDailyRewardProgress asks whether the
  // all-clear task is received to decide on the mark for today.
  m_model->taskStuta = TaskStuta::Received;
  RefreshAllClearDailyTask(m_model);
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPOINT);
  // The new number of days is also the key of the reward row: on the third day completeDays goes
  // from 2 to 3 and row 3 is paid.
  const int step = ++daily->RunTimeData().completeDays;
  RefreshDailyRewardProgress(step);
  ReceivedDailyReward(step);
  SaveClaim();
  Analytics(m_model->taskId);
}

// Pays the reward for the given day, counted from 1. A missing row or a type of -1 gives nothing
// and shows no message, though the day itself has already been counted.
void UIDailyTaskView::ReceivedDailyReward(int step) {
  const TableRow row("table_award_everyday", step);
  const int kind = row ? row.Int("TodayAwardType", -1) : -1;
  if (kind == -1) return;
  const int num = row.Int("Num2", 0);
  if (kind == 1) {
    // An item goes into the map's shop bubble, which lands when the window closes.
    const int item = row.Int("TaskAward2", 0);
    // The map comes from the all-clear task's own row and not from the reward table, with 9998 as
    // the default.
    const int level = TableRow(kTable, m_model->taskId).Int("DropLevelID2", 9998);
    const Ref<Node> end = TryChild("Panel/Img_Bg/obj_awardPoint");
    const Ref<Node> picture =
        TryChild(Format("Panel/Img_Bg/DailytaskPanel/FiveTimesRewardBg/Rewards/RewardItem_{0}/img_ShowBg/img_Show",
                        std::clamp(step - 1, 0, 4)));
    Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, item, int64_t{-1}, num, level, end ? end->Position() : Vec3(0),
           picture ? picture->Position() : Vec3(0));
  } else {
    CoinHelper::OperationNumber(kind, num, MonitorOperation::Plus, BI::ObtainPath::每日任务);
  }
  UICommonTools::GetInstance().ShowCommonTips(Localization::GetInstance().Format("每日系统飘字998"));
}

// The entry button.

void UIDailyTaskGatePresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  subscriptions.Add(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW,
                    {this, &UIDailyTaskGatePresenter::OnDailyTaskRefresh});
  subscriptions.Add(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW,
                    {this, [this](bool show) { View().OnDailyTaskIconRefresh(show); }});
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, [this](int id, bool show) {
                                           // Only this one tutorial step moves the arrow; all
                                           // others pass by.
                                           if (id != 701) return;
                                           if (show) return View().Arrow().StartTween();
                                           View().Arrow().HideArrow();
                                         }});
}

void UIDailyTaskGatePresenter::DetachView(UIBaseView& view) { UIBasePresenter::DetachView(view); }

void UIDailyTaskGatePresenter::OnBtnDailyTaskClick() {
  // The first click clears isInit and then redraws, in that order, since the red dot shows only
  // while the presenter still reports it set. Later clicks skip the redraw.
  if (std::exchange(isInit, false)) View().RefreshRedPopintShow();
  View().Arrow().HideArrow();
  BIEventHelper::SendInterfaceClickEvent(BI::Interface_Click::点击主界面每日任务按钮);
  UIManager::GetInstance().Open(UIDefine::UIDailyTaskView);
}

// Takes a report of progress for a daily or a starter task. Every report is queued for the bar;
// one that completes its task also opens a ribbon, provided the button's panel is open.
void UIDailyTaskGatePresenter::OnDailyTaskRefresh(Ptr<TaskModel> task) {
  if (!task) return;
  // Stores a copy, so the bar shows the progress as it was when reported even if the task moves on
  // while it waits.
  models.push_back(*task);
  if (task->taskStuta != TaskStuta::Completed || !UIManager::GetInstance().PanelIsOpen(UIDefine::UIDailyTaskGateView)) {
    return;
  }
  auto tip = Make<UIDailytaskCompleteTipsViewModel>();
  tip->toPos = View().GetPosition();
  std::string key = TableRow(kTable, task->taskId).Text("TaskTipsKey");
  // The id does not say which kind of task it is, so the daily table is asked first and the
  // starter table only when that gives no text.
  if (key.empty()) key = TableRow("table_task_newbietask", task->taskId).Text("TaskdecKey");
  tip->descKey = key;
  UIManager::GetInstance().Open(UIDefine::UIDailytaskCompleteTipsView, tip);
}

// Called every frame by the view. It starts the next report only when the last has ended, so three
// reports that arrive together start about two seconds apart.
void UIDailyTaskGatePresenter::UpDate() {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIDailyTaskGateView) || models.empty() || isShowing) return;
  TaskModel copy = models.front();
  models.pop_front();
  isShowing = true;
  // The routine takes its task by value and so keeps its own copy after this method has returned.
  modelsCoroutine = StartRoutine(this, StartShowTips(copy));
}

Routine UIDailyTaskGatePresenter::StartShowTips(TaskModel copy) {
  View().RefreshViewInfo(copy);
  if (const Ref<FlexBar> bar = View().Bar()) bar->Flex();
  co_await Seconds(2);
  isShowing = false;
}

// Drops the waiting reports, so they do not play on the next opening. The running routine is
// stopped too; left alone, it would clear isShowing in the middle of a later report.
void UIDailyTaskGatePresenter::OnHide() {
  if (const Ref<FlexBar> bar = View().Bar()) bar->Release();
  models.clear();
  isShowing = false;
  if (modelsCoroutine) modelsCoroutine->Stop();
}

void UIDailyTaskGateView::OnCtor() { presenter = MakePresenter<UIDailyTaskGatePresenter>(); }

void UIDailyTaskGateView::OnLoaded() {
  OnClick("Panel/LeftUp/btn_DailyTask", {presenter.Get(), &UIDailyTaskGatePresenter::OnBtnDailyTaskClick});
  Arrow().HideArrow();
}

void UIDailyTaskGateView::OnOpen(const Ptr<IUIModel>&) {
  const DailyTaskControl* daily = Daily();
  const NewbieTaskControl* newbie = Newbie();
  // The button shows if either kind of task is open; which icon it carries is settled in
  // OnDailyTaskIconRefresh.
  OnDailyTaskIconRefresh((daily && daily->RunTimeData().isOpen) || (newbie && newbie->IsOpen()));
  RefreshRedPopintShow();
  whileShown.Clear();
  whileShown.Add(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPOINT,
                 {this, &UIDailyTaskGateView::RefreshRedPopintShow});
}

void UIDailyTaskGateView::Update(float) { presenter->UpDate(); }

void UIDailyTaskGateView::OnHide() {
  presenter->OnHide();
  whileShown.Clear();
}

// May be null, and the callers in this code test for that.
Ref<FlexBar> UIDailyTaskGateView::Bar() const { return Get<FlexBar>("Panel/LeftUp/btn_DailyTask/Mask"); }

// Returns a reference, so the node must be there and carry a UIArrowControl.
UIArrowControl& UIDailyTaskGateView::Arrow() const { return *Get<UIArrowControl>("Panel/LeftUp/btn_DailyTask/Arrows"); }

// Zero until the view has its root and button. The completion ribbon uses this as the place its
// particles fly to.
Vec3 UIDailyTaskGateView::GetPosition() const {
  const Ref<Node> button = Root() ? TryChild("Panel/LeftUp/btn_DailyTask") : nullptr;
  return button ? button->Position() : Vec3(0);
}

void UIDailyTaskGateView::OnDailyTaskIconRefresh(bool IsShow) {
  const DailyTaskControl* daily = Daily();
  const NewbieTaskControl* newbie = Newbie();
  const bool dailyOpen = daily && daily->RunTimeData().isOpen;
  Show("Panel/LeftUp", IsShow);
  Show("Panel/LeftUp/btn_DailyTask/img_Icon_Dailytask", dailyOpen);
  // The starter icon gives way to the daily one whenever both are open.
  Show("Panel/LeftUp/btn_DailyTask/img_Icon_Newbie", !dailyOpen && newbie && newbie->IsOpen());
  // The red dot stands for the day's tasks only while they are behind the button.
  RefreshRedPopintShow();
}

// Sets the two dots and the small progress bar. The green dot means something can be claimed and
// rules out the red one, which stands for unfinished daily tasks until the button's first click.
void UIDailyTaskGateView::RefreshRedPopintShow() {
  const DailyTaskControl* daily = Daily();
  const NewbieTaskControl* newbie = Newbie();
  const bool claimDaily = daily && daily->HasCanReceivedTask();
  const bool claimNewbie = newbie && newbie->NewBieHasCanReceived();
  Show("Panel/LeftUp/img_GreenPoint", claimDaily || claimNewbie);
  // The day's tasks are drawn before their feature opens, but stand behind the button only once it has: until then
  // the button leads to the starter tasks, and a dot for the day's would point at nothing.
  const bool dailyOpen = daily && daily->RunTimeData().isOpen;
  Show("Panel/LeftUp/img_RedPoint",
       !claimDaily && !claimNewbie && dailyOpen && daily->HasUnCompleteTask() && presenter->IsInit());
  int done = 0;
  int total = 0;
  // Daily tasks are counted whenever they are open, without the all-clear one: a list of 6 reads
  // "n / 5". Otherwise the starter tasks count as received out of all rows of their table. With
  // neither control it reads "0 / 0" and the bar is empty.
  if (daily && daily->RunTimeData().isOpen) {
    done = daily->GetNotAllClearTasksCompleteCount();
    total = std::max(daily->Count() - 1, 0);
  } else if (newbie) {
    done = newbie->GetReceivedTaskCount();
    total = static_cast<int>(TableRow::All("table_task_newbietask").size());
  }
  SetText("Panel/LeftUp/btn_DailyTask/Img_Bg/text_TaskProgress", Format("{0} / {1}", done, total));
  SetProgress("Panel/LeftUp/btn_DailyTask/Img_Bg/img_sliderMask/slider_Progress",
              total > 0 ? static_cast<float>(done) / total : 0);
}

void UIDailyTaskGateView::RefreshViewInfo(const TaskModel& task) {
  TableRow row(kTable, task.taskId);
  std::string key = row ? row.Text("BubbleTipsKey") : std::string();
  // No such row in the daily table means a starter task, whose table has its own column for the
  // text.
  if (!row) {
    row = TableRow("table_task_newbietask", task.taskId);
    key = row.Text("TaskdecKey");
  }
  const int target = row.Int("TaskAimPara4", 0);
  SetText("Panel/LeftUp/btn_DailyTask/Mask/Content/text_Count",
          Format("{0} / {1}", std::min(target, task.taskOwnedNum), target));
  SetText("Panel/LeftUp/btn_DailyTask/Mask/Content/text_Desc", Localization::GetInstance().Format(key));
  Show("Panel/LeftUp/btn_DailyTask/Mask/Content/img_Complete", task.taskStuta == TaskStuta::Completed);
}

// The completion tips.

void UIDailytaskCompleteTipsView::OnLoaded() {
  for (int slot = 0; slot < 3; ++slot) {
    const std::string item = Format("Panel/Item_Panel/Item_{0}", slot);
    // The places set in the layout are kept before any ribbon is moved. StandClear starts from
    // them each time, so they must not be read later from a ribbon that has already shifted.
    slotPlaces.at(slot) = platform::RectLayout::Of(*Child(item))->AnchoredPosition();
    Hide(item);
    if (const Ref<AnimationEventListener> listener = Get<AnimationEventListener>(item)) {
      // The slot number is captured by value, so each listener reports its own slot after the loop
      // has ended.
      listener->OnCustomAnimationDoneCB = {this, [this, slot](std::string name) { OnSlotEvent(slot, name); }};
      listener->OnAnimationDoneCB = {this, [this, slot] { OnSlotDone(slot); }};
    }
  }
  Hide("Panel/Item_Panel/ui_DailytaskComplete_04");
}

void UIDailytaskCompleteTipsView::OnOpen(const Ptr<IUIModel>& args) {
  m_model = args.As<UIDailytaskCompleteTipsViewModel>();
  // Each opening adds one ribbon beside those still playing. The model is replaced with it, so
  // ribbons already under way use the newest target position from then on.
  if (m_model) PlayItemAninmation(m_model->descKey);
}

// What comes or moves under the ribbons while they play, as a window popping in or the task button's report bar
// sliding out, finds them clear of it: each is measured again every frame, oldest first.
void UIDailytaskCompleteTipsView::Update(float) {
  for (const int slot : playingItemIds) StandClear(slot);
}

// Shut before its ribbons ended, as when the map changes: they end with it, so that the next opening finds every slot
// free, and none shows a task of before in the language of before.
void UIDailytaskCompleteTipsView::OnHide() {
  for (const int slot : playingItemIds) Hide(Format("Panel/Item_Panel/Item_{0}", slot));
  playingItemIds.clear();
}

// The lowest free slot: with 0 and 2 playing it is 1. When all three play the answer is -1, and
// the new ribbon is dropped, not queued.
int UIDailytaskCompleteTipsView::GetItemIndex() const {
  for (int slot = 0; slot < 3; ++slot) {
    if (std::ranges::find(playingItemIds, slot) == playingItemIds.end()) return slot;
  }
  return -1;
}

void UIDailytaskCompleteTipsView::PlayItemAninmation(std::string_view descKey) {
  const int slot = GetItemIndex();
  if (slot == -1) return;
  // Entered at the end, which keeps the list in order of age. It must happen before StandClear,
  // which looks the slot up to learn which ribbons are older.
  playingItemIds.push_back(slot);
  const std::string item = Format("Panel/Item_Panel/Item_{0}", slot);
  Show(item);
  SetText(item + "/MsgPanel/text_Desc", Localization::GetInstance().Format(descKey));
  const std::string colour = m_model && m_model->colorType == 1 ? "ui_ribbon_purple" : "ui_ribbon_green";
  SetSprite(item + "/MsgPanel/Bg", colour);
  StandClear(slot);
  if (const Ref<platform::ClipPlayer> clips = Get<platform::ClipPlayer>(item)) clips->Play("ui_DailytaskComplete");
}

// Measured by the ribbon's picture at its full size, since it springs up from a smaller one.
void UIDailytaskCompleteTipsView::StandClear(int slot) {
  const auto ribbonOf = [this](int each) {
    const Ref<Node> item = Child(Format("Panel/Item_Panel/Item_{0}", each));
    const Vec2 size = platform::RectLayout::Of(*Child(Format("Panel/Item_Panel/Item_{0}/MsgPanel/Bg", each)))->Size();
    const Rect whole = ClearOfViews::OnScreen(*item);
    // Screen pixels for one layout unit. An item 100 units high that covers 50 pixels gives 0.5,
    // so a background of 600 by 80 is taken as 300 by 40 pixels around the item's centre.
    const float perUnit = whole.height / std::max(1.0f, platform::RectLayout::Of(*item)->Height());
    return Rect{whole.Center().x - size.x * perUnit / 2, whole.Center().y - size.y * perUnit / 2, size.x * perUnit,
                size.y * perUnit};
  };
  const Ref<Node> item = Child(Format("Panel/Item_Panel/Item_{0}", slot));
  platform::RectLayout& place = *platform::RectLayout::Of(*item);
  // Back to its own place, and laid out at once, before anything is measured. Otherwise the shift
  // of the frame before would be part of the measure and the ribbon would wander.
  place.SetAnchoredPosition(slotPlaces.at(slot));
  platform::LayOutNow(*Root());
  // Clear of the ribbons that began before it; those that began after it stand clear of it.
  const auto earlier = std::ranges::find(playingItemIds, slot);
  std::vector<Rect> parts = ClearOfViews::Parts(*Root(), true);
  // Update goes through the slots oldest first, so the older ribbons already stand where they
  // belong in this frame.
  for (auto other = playingItemIds.begin(); other != earlier; ++other) parts.push_back(ribbonOf(*other));
  // Over the map, the widgets over its sprites, as a rescue's request, are in the way as much as the buttons.
  const std::vector<Rect> widgets = HUDManager::GetInstance().WidgetsOnScreen();
  parts.insert(parts.end(), widgets.begin(), widgets.end());
  const Rect ribbon = ribbonOf(slot);
  const float perUnit = ClearOfViews::OnScreen(*item).height / std::max(1.0f, place.Height());
  // An item without height on the screen gives no scale to divide by, so the ribbon stays in its
  // own place.
  if (perUnit <= 0) return;
  const float low = ClearOfViews::kMargin;
  const float high = platform::Screen::Size().y - ClearOfViews::kMargin;
  // The move is vertical and in pixels, within the screen's height less a margin at both ends.
  float move = ClearOfViews::Shift(ribbon, parts, low, high);
  // Where no place is clear of everything, as on a small window under a card, the card's words and pictures come
  // before the buttons of the main screens beneath it.
  const Rect moved{ribbon.x, ribbon.y + move, ribbon.width, ribbon.height};
  const bool coversAny = std::ranges::any_of(parts, [&](const Rect& part) { return moved.Overlaps(part); });
  const Ref<Node>& mainScreens = UIManager::GetInstance().LayerNode(UIPanelLayer::Main);
  if (coversAny && mainScreens) {
    std::vector<Rect> windows = ClearOfViews::Parts(*Root(), *mainScreens, true);
    for (auto other = playingItemIds.begin(); other != earlier; ++other) windows.push_back(ribbonOf(*other));
    // The task's report bar, out beside its button, counts what the ribbon says is done: a ribbon that stands on the
    // main screens' other buttons still leaves it to be read.
    if (const std::optional<Rect> bar = ReportBarOnScreen()) windows.push_back(*bar);
    // The second try starts from the same unmoved ribbon and replaces the first move; the two are
    // not added.
    move = ClearOfViews::Shift(ribbon, windows, low, high);
  }
  // Pixels turned back into layout units: a move of 30 pixels at 0.5 pixels a unit is 60 units.
  place.SetAnchoredPosition(slotPlaces.at(slot) + Vec2(0, move / perUnit));
}

// The animation clip sets the time for both effects: its first event plays the sparks on the
// ribbon, its second sends a particle to the task button.
void UIDailytaskCompleteTipsView::OnSlotEvent(int slot, std::string_view eventName) {
  const std::string item = Format("Panel/Item_Panel/Item_{0}", slot);
  if (eventName == "ui_DailytaskComplete_01") {
    if (const Ref<platform::ParticleSystem> sparks = SetupParticle(TryChild(item + "/ui_DailytaskComplete_01")))
      sparks->Play();
  } else if (eventName == "ui_DailytaskComplete_02") {
    FlyParticleSystem(slot, m_model ? m_model->toPos : Vec3(0));
  }
}

void UIDailytaskCompleteTipsView::OnSlotDone(int slot) {
  Hide(Format("Panel/Item_Panel/Item_{0}", slot));
  // The slot is freed before the test, so the ribbon that ends last closes the panel, while one
  // still playing keeps it open.
  std::erase(playingItemIds, slot);
  if (playingItemIds.empty()) UIManager::GetInstance().Close(UIDefine::UIDailytaskCompleteTipsView);
}

// Both ends are turned into screen positions, as the input asks. If the ribbon's node is missing,
// the flight starts from zero.
void UIDailytaskCompleteTipsView::FlyParticleSystem(int slot, Vec3 end) {
  const Ref<Node> from = TryChild(Format("Panel/Item_Panel/Item_{0}", slot));
  UIAnimationInput input;
  input.ItemTemplate = Child("Panel/Item_Panel/ui_DailytaskComplete_04");
  input.FromScreenPos = from ? ToScreen(from->Position()) : Vec3(0);
  input.ToScreenPos = ToScreen(end);
  input.Count = 1;
  Notify(MSG_COMMON_FLY_ANIMATION, input, {this, [](UIAnimationOutput) {}});
}

}  // namespace fern
