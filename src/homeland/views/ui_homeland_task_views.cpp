/*
 * Drives the homeland's task button and the task panel it opens. In each pair the presenter asks
 * for the tasks by message and keeps the pointer it gets back, while the view turns that state
 * into nodes, texts and marks. On the button, later task and advert messages refresh the marks,
 * and progress is queued as tips that the per-frame update plays one at a time. On the panel, the
 * presenter hands the tasks to three rows and gives them callbacks for the chain preview, the star
 * flight and the hint. The view's star counters are floats that climb towards integer targets and
 * keep their values while the panel is hidden, so a later opening goes on from the numbers last
 * shown.
 */
#include "homeland/views/ui_homeland_task_views.h"

#include <algorithm>

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/scheduler.h"
#include "homeland/views/homeland_task_chian_view.h"
#include "homeland/views/homeland_task_item.h"
#include "persistence/player.h"
#include "persistence/player/star_proxy.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "progression/level_control.h"
#include "tasks/messages.h"
#include "tasks/task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"
#include "ui/widgets/flex_bar.h"

namespace fern {
namespace {

constexpr char kButton[] = "Panel/Left/btn_homelandTask";
// Speed of the star counters in stars per second: one more star takes about 0.2 seconds to count
// up.
constexpr float kCountPerSecond = 5;

// Null while there is no player, so callers check the result before using it.
Ptr<TaskControl> Tasks() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->taskControl : nullptr;
}

// Gives -1 without a task control. The advert methods below compare their id with this one and
// ignore other adverts.
int TaskAdvert() {
  const Ptr<TaskControl> tasks = Tasks();
  return tasks ? tasks->TaskAdId() : -1;
}

// Without a UI camera the point comes back unconverted, still in world coordinates.
Vec3 ToScreen(Vec3 world) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

// ---- The button

void UIHomelandTaskGatePresenter::RequestData() {
  // Tips left from an earlier opening are dropped before the new list is asked for.
  queueModel.clear();
  Notify(MSG_TASK_NOTIFYTASK_GETTASKS, TaskType::HomelandTask, ToText(GameConstants::HomeLandLevelID),
         {this, &UIHomelandTaskGatePresenter::GetTasksCB});
  AddListener();
}

// The list is kept by pointer, not copied. With a null list the slots keep the marks they had.
void UIHomelandTaskGatePresenter::GetTasksCB(TaskList* tasks) {
  models = tasks;
  // This comes after models is set, because the view reads the list back through Models() to
  // decide on the mark. With a null list it finds no ready task and hides the mark.
  View().InitiateShowAdBtn(TaskAdvert());
  if (!tasks) return;
  // Filling the slots passes isNotify as false and an addNum of 0, so opening the button queues no
  // tips.
  for (int i = 0; i < static_cast<int>(tasks->size()); ++i) ItemShow(i, (*tasks)[i], false, 0);
}

// Serves both the first fill and the refresh message. An index outside 0 to 2 leaves the slots
// alone, but the advert mark and the glow are still worked out again, and a tip can still be
// queued.
void UIHomelandTaskGatePresenter::ItemShow(int index, const Ptr<TaskModel>& task, bool isNotify, int addNum) {
  if (task && index >= 0 && index <= 2) View().SetItemShow(index, *task);
  View().InitiateShowAdBtn(TaskAdvert());
  if (models) View().IsShowParticel(*models);
  if (task && isNotify && addNum > 0) queueModel.push_back({ParseInt(task->taskId), addNum});
}

// These subscriptions are added at every opening and cleared by RemoveListener on hiding. Without
// that pairing, one message would be handled several times after a few openings.
void UIHomelandTaskGatePresenter::AddListener() {
  whileOpen.Add(MSG_TASK_NOTIFYTASK_REFRESHTASKITEMCONTROL, {this, &UIHomelandTaskGatePresenter::ItemShow});
  whileOpen.Add(MSG_AD_READY, {this, [this](int adId) { View().SetAdShow(adId); }});
  whileOpen.Add(MSG_AD_NOT_READY, {this, [this] { View().SetAdShow(); }});
}

void UIHomelandTaskGatePresenter::RemoveListener() { whileOpen.Clear(); }

// Starts at most one tip per call, and none while another is showing. The tip is copied out before
// pop_front, which would leave a reference to it dangling.
void UIHomelandTaskGatePresenter::UpDate() {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIHomelandTaskGateView)) return;
  if (queueModel.empty() || isShowing) return;
  const HomeTaskQueueData tip = queueModel.front();
  queueModel.pop_front();
  isShowing = true;
  tipStep = StartRoutine(this, StartShowTips(tip));
}

// The tip is taken by value because the routine lives on after UpDate's local copy is gone.
// Clearing isShowing at the end lets a later UpDate start the next one: with three tips queued at
// once, the third appears about 4 seconds after the first.
Routine UIHomelandTaskGatePresenter::StartShowTips(HomeTaskQueueData tip) {
  View().SetTipsShow(tip.taskId, tip.addNum);
  if (flexBar) flexBar->Flex();
  co_await Seconds(TipSeconds);
  isShowing = false;
}

void UIHomelandTaskGatePresenter::Release() {
  models = nullptr;
  if (flexBar) flexBar->Release();
  queueModel.clear();
  // Stopping the routine during its wait keeps it from reaching its own reset, so the flag is
  // cleared here. Otherwise no tip would start after the next opening.
  isShowing = false;
  if (tipStep) tipStep->Stop();
}

void UIHomelandTaskGatePresenter::OnBtnOpenHomelandTaskClick() {
  UIManager::GetInstance().Open(UIDefine::UIHomelandTaskView, Make<UILevelModel>(GameConstants::HomeLandLevelID));
}

void UIHomelandTaskGateView::OnCtor() { presenter = MakePresenter<UIHomelandTaskGatePresenter>(); }

void UIHomelandTaskGateView::OnLoaded() {
  OnClick(kButton, {presenter.Get(), &UIHomelandTaskGatePresenter::OnBtnOpenHomelandTaskClick});
  presenter->SetFlexBar(Get<FlexBar>(Format("{0}/Mask", kButton)));
}

void UIHomelandTaskGateView::OnOpen(const Ptr<IUIModel>&) { presenter->RequestData(); }

void UIHomelandTaskGateView::Update(float) { presenter->UpDate(); }

void UIHomelandTaskGateView::OnHide() {
  presenter->RemoveListener();
  presenter->Release();
}

// A task id of "-1" marks a slot without a real task, and both marks are hidden for it. A real
// task shows green when completed, red when received, and neither in other states.
void UIHomelandTaskGateView::SetItemShow(int index, const TaskModel& task) const {
  const UIElement slot = Part(Format("{0}/Bg/Item_{1}", kButton, index));
  const bool real = task.taskId != "-1";
  slot.Show("img_Green", real && task.taskStuta == TaskStuta::Completed);
  slot.Show("img_Red", real && task.taskStuta == TaskStuta::Received);
}

void UIHomelandTaskGateView::IsShowParticel(const TaskList& tasks) const {
  const bool ready = std::ranges::any_of(
      tasks, [](const Ptr<TaskModel>& task) { return task && task->taskStuta == TaskStuta::Completed; });
  Show(Format("{0}/Icon/ui_task_god", kButton), ready);
}

// One ready task among the first three is enough for true; the others need not be ready.
bool UIHomelandTaskGateView::AllTaskHaveReady() const {
  const TaskList* models = presenter->Models();
  const Ptr<TaskControl> tasks = Tasks();
  if (!models || !tasks) return false;
  for (size_t i = 0; i < models->size() && i < 3; ++i) {
    if ((*models)[i] && tasks->TaskAdIsReady(*(*models)[i])) return true;
  }
  return false;
}

// Nothing has just announced the advert here, so the advert system is asked as well as the tasks.
void UIHomelandTaskGateView::InitiateShowAdBtn(int adId) const {
  if (adId != TaskAdvert()) return;
  Show(Format("{0}/Img_Ad", kButton), AllTaskHaveReady() && AdSystem::GetInstance().AdIsReady(adId, true));
}

// Runs on the ready message, which already says the advert can play, so only the tasks are
// checked.
void UIHomelandTaskGateView::SetAdShow(int adId) const {
  if (adId != TaskAdvert()) return;
  Show(Format("{0}/Img_Ad", kButton), AllTaskHaveReady());
}

// The handler for the not-ready message passes no id, so the mark goes whichever advert it
// concerned.
void UIHomelandTaskGateView::SetAdShow() const { Hide(Format("{0}/Img_Ad", kButton)); }

// The icon is the task's own TaskIcon. When that is -1, TaskAimPara3 is used instead, provided it
// has a row in table_sprite. If neither gives one, the image is hidden and the tip is just the
// number, such as "+2".
void UIHomelandTaskGateView::SetTipsShow(int taskId, int addNum) const {
  const TableRow row("table_task", taskId);
  int icon = row.Int("TaskIcon", -1);
  if (icon == -1) {
    const int target = row.Int("TaskAimPara3", -1);
    if (target != -1 && TableRow("table_sprite", target)) icon = target;
  }
  const std::string panel = Format("{0}/Mask/NumAnimationPanel", kButton);
  Show(panel + "/img_Icon", icon != -1);
  if (icon == -1) return SetText(panel + "/text_Num", Format("+{0}", addNum));
  const Ref<platform::Node> holder = Child(panel + "/img_Icon");
  holder->SetLocalPosition({-50, 0, 0});
  if (platform::RectLayout* rect = platform::RectLayout::Of(*holder)) rect->SetSize({100, 100});
  SetItem(panel + "/img_Icon", icon);
  SetText(panel + "/text_Num", Format("+{0}", addNum));
}

// ---- The panel

UIHomelandTaskPresenter::UIHomelandTaskPresenter() = default;
UIHomelandTaskPresenter::~UIHomelandTaskPresenter() = default;

// The star numbers are set before isFirstOpen is cleared, because the flag decides whether they
// jump to the present totals or resume from the last shown.
void UIHomelandTaskPresenter::RequestData() {
  CloseChainView();
  View().SetStarNum(isFirstOpen);
  Notify(MSG_TASK_NOTIFYTASK_GETTASKS, TaskType::HomelandTask, ToText(levleID),
         {this, &UIHomelandTaskPresenter::GetTasksCB});
  isFirstOpen = false;
}

// A row without a matching entry in the list is not opened: with two tasks, the third row is left
// as it was.
void UIHomelandTaskPresenter::GetTasksCB(TaskList* tasks) {
  m_tasks = tasks;
  for (int i = 0; i < 3; ++i) {
    if (taskItems[i] && tasks && i < static_cast<int>(tasks->size())) taskItems[i]->Open((*tasks)[i]);
  }
  ShowHint();
}

// The row reaches the panel through these callbacks alone, so it needs to know neither the
// presenter nor the other rows. Setting the same index again destroys the former row object.
void UIHomelandTaskPresenter::SetTaskItemControl(const Ref<platform::Node>& row, int index) {
  taskItems[index] = std::make_unique<HomelandTaskItem>(
      row, index,
      HomelandTaskItem::OpenChain{
          this, [this](Ref<platform::Node> anchor, int taskId, int at) { OpenChainView(anchor, taskId, at); }},
      Action<>{this, &UIHomelandTaskPresenter::CloseChainView},
      HomelandTaskItem::StarFly{this, &UIHomelandTaskPresenter::PlayAnimation},
      Action<>{this, &UIHomelandTaskPresenter::ShowHint});
}

void UIHomelandTaskPresenter::SetChianPanelObj(const Ref<platform::Node>& panel) {
  taskChianView = std::make_unique<HomelandTaskChianView>(panel);
}

void UIHomelandTaskPresenter::OpenChainView(const Ref<platform::Node>& anchor, int taskId, int index) {
  const TableRow row("table_task", taskId);
  // A missing TaskTipType reads as 0, which like -1 means there is no chain to preview.
  const int type = row.Int("TaskTipType", 0);
  if (type == -1 || type == 0 || !taskChianView) return;
  taskChianView->Open(anchor, {type, row.Int("TaskAimPara3", 0), row.Text("TaskTipsKey")}, index);
}

void UIHomelandTaskPresenter::CloseChainView() {
  if (taskChianView) taskChianView->Close();
}

void UIHomelandTaskPresenter::PlayAnimation(Vec3 screenPosition) { View().PlayAnimation(screenPosition); }

// The hint appears when there is no real task: no list, an empty one, or one holding just null or
// "-1" entries. The rows call this too, so it follows changes made while the panel is open.
void UIHomelandTaskPresenter::ShowHint() {
  bool any = false;
  if (m_tasks) {
    any = std::ranges::any_of(*m_tasks, [](const Ptr<TaskModel>& task) { return task && task->taskId != "-1"; });
  }
  View().IsShowHint(!any);
}

void UIHomelandTaskPresenter::RefreshLocalization() {
  for (const std::unique_ptr<HomelandTaskItem>& item : taskItems) {
    if (item) item->RefreshLocalization();
  }
}

// The row objects are released but not destroyed. They are built once in OnLoaded and opened again
// by the next GetTasksCB.
void UIHomelandTaskPresenter::Release() {
  for (const std::unique_ptr<HomelandTaskItem>& item : taskItems) {
    if (item) item->Release();
  }
  CloseChainView();
}

void UIHomelandTaskPresenter::OnBtnCloseClick() { UIManager::GetInstance().Close(UIDefine::UIHomelandTaskView); }

void UIHomelandTaskView::OnCtor() { presenter = MakePresenter<UIHomelandTaskPresenter>(); }

void UIHomelandTaskView::OnLoaded() {
  for (int i = 0; i < 3; ++i) {
    presenter->SetTaskItemControl(Child(Format("Panel/TaskItemPanel/Mask/Content/TaskItem_{0}", i)), i);
  }
  presenter->SetChianPanelObj(Child("Panel/ChainPanel"));
  OnClick("Panel/btn_Close", {presenter.Get(), &UIHomelandTaskPresenter::OnBtnCloseClick});
}

// The level id has to be stored before RequestData, which sends it with the request. Arguments of
// another type leave the panel without a request.
void UIHomelandTaskView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> level = args.As<UILevelModel>();
  if (!level) return;
  presenter->levleID = level->levelId;
  presenter->RequestData();
}

// Task stars are not read directly but are what remains of the total: with 40 stars in all and 25
// from levels, 15 came from tasks.
void UIHomelandTaskView::ReadTargets() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  totleTargetNum = player && player->star ? player->star->Star() : 0;
  levelTargetNum = player && player->levelControl ? player->levelControl->GetAllLevelStar() : 0;
  taskTargetNum = totleTargetNum - levelTargetNum;
}

void UIHomelandTaskView::SetStarNum(bool first) {
  ReadTargets();
  if (first) {
    totalStarNum = static_cast<float>(totleTargetNum);
    levelStarNum = static_cast<float>(levelTargetNum);
    taskStarNum = totalStarNum - levelStarNum;
    SetText("Panel/StarStatisticsPanel/TotalStarNum/text_totalNum", totleTargetNum);
    SetText("Panel/StarStatisticsPanel/LevelStarNum/text_levelNum", levelTargetNum);
    SetText("Panel/StarStatisticsPanel/TaskStarNum/text_taskNum", taskTargetNum);
  } else {
    SetText("Panel/StarStatisticsPanel/TotalStarNum/text_totalNum", static_cast<int>(totalStarNum));
    SetText("Panel/StarStatisticsPanel/LevelStarNum/text_levelNum", static_cast<int>(levelStarNum));
    SetText("Panel/StarStatisticsPanel/TaskStarNum/text_taskNum", static_cast<int>(taskStarNum));
  }
  // Growth in task stars does not start a count here; StartScrollTask does that.
  if (levelStarNum < levelTargetNum) isScrollLevel = true;
}

// The targets are read again because the reward can have raised them since the panel opened.
void UIHomelandTaskView::StartScrollTask() {
  ReadTargets();
  isScrollTask = true;
}

// The counters are floats so that fractions of a star add up over frames. At 0.05 seconds a frame
// the step is 0.25, so 15 becomes 16 after four frames. The texts drop the fraction, so a small
// overshoot still shows the target.
void UIHomelandTaskView::Update(float deltaTime) {
  const float step = kCountPerSecond * deltaTime;
  if (isScrollTask) {
    totalStarNum += step;
    taskStarNum += step;
    SetText("Panel/StarStatisticsPanel/TaskStarNum/text_taskNum", static_cast<int>(taskStarNum));
    SetText("Panel/StarStatisticsPanel/TotalStarNum/text_totalNum", static_cast<int>(totalStarNum));
    if (taskStarNum >= taskTargetNum) isScrollTask = false;
  }
  // Both counts may run in the same frame, and the total then takes a step from each.
  if (isScrollLevel) {
    totalStarNum += step;
    levelStarNum += step;
    SetText("Panel/StarStatisticsPanel/LevelStarNum/text_levelNum", static_cast<int>(levelStarNum));
    SetText("Panel/StarStatisticsPanel/TotalStarNum/text_totalNum", static_cast<int>(totalStarNum));
    if (levelStarNum >= levelTargetNum) isScrollLevel = false;
  }
}

// A reward's star flies to the task stars, which count up once it has landed.
void UIHomelandTaskView::PlayAnimation(Vec3 screenPosition) {
  UIAnimationInput input;
  input.ItemTemplate = Child("Panel/ui_treasure_fly");
  input.FromScreenPos = screenPosition;
  // The flight works in screen points, so the star's world position is converted first.
  input.ToScreenPos = ToScreen(Child("Panel/StarStatisticsPanel/TaskStarNum/img_Star")->Position());
  input.Count = 1;
  input.TimeScale = 1;
  // The reply carries the flight's length, which is turned into whole milliseconds: a LifeTime of
  // 1.2 waits 1200. The count starts after that rather than while the star is still in the air.
  Notify(MSG_COMMON_FLY_ANIMATION, input, {this, [this](UIAnimationOutput flight) {
                                             Scheduler::GetInstance().Schedule(
                                                 static_cast<int64_t>(flight.LifeTime * 1000),
                                                 Action<>{this, &UIHomelandTaskView::StartScrollTask},
                                                 TimeType::LocalTimeIngorePause);
                                           }});
}

void UIHomelandTaskView::IsShowHint(bool shown) const { Show("Panel/TaskItemPanel/text_Hint", shown); }

void UIHomelandTaskView::RefreshLocalization() {
  if (presenter) presenter->RefreshLocalization();
}

// Counting stops but the counters keep their values, which the next SetStarNum shows and goes on
// from.
void UIHomelandTaskView::OnHide() {
  isScrollTask = false;
  isScrollLevel = false;
  presenter->Release();
}

}  // namespace fern
