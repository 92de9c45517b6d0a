/*
 * Runs the decoration screen's map button with its red point, and the column of design tasks
 * beside it. The screen and the column each pair a view with a presenter that subscribes to
 * messages on opening and drops the subscriptions on hiding. When tasks unlock, a panel shows
 * them, a routine waits a second, the presenter sends off an icon for each one shown, and a spacer
 * in the column grows for about the length of the flight. The column is then refilled from the
 * task control, which alone decides which tasks are listed; the spacer merely makes room.
 */
#include "homeland/renovation/views/ui_renovation_view.h"

#include <limits>
#include <memory>

#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_task_control.h"
#include "newhome/tasks/messages.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "progression/level_control.h"
#include "shop/messages.h"
#include "shop/ui_shop_red_points_control.h"
#include "shop/worker_physical_shop_control.h"
#include "tasks/daily/daily_task_statistical.h"
#include "tasks/messages.h"
#include "tasks/task_system.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int64_t kStamina = 1015;
constexpr int kCloudIcon = 427;
constexpr char kTasks[] = "table_design_task";
constexpr char kLeft[] = "Panel/Left";
constexpr char kContent[] = "Panel/Left/Scroll View/Viewport/Content";
constexpr char kEmpty[] = "Panel/Left/Scroll View/Viewport/Content/obj_Empty";
constexpr char kFlyTemplate[] = "Panel/item_Icon_Template";

Player* CurrentPlayer() { return GameServer::GetInstance().player.Get(); }

// Null while there is no player or the player has no task control, so callers check the result
// before using it.
RenovationTaskControl* DesignTasks() {
  Player* player = CurrentPlayer();
  return player ? player->renovationTaskControl.Get() : nullptr;
}

std::string NewTaskPanel(int index) { return Format("Panel/Left/RenovationNewTaskPanel/NewTaskItem_{0}", index); }

Vec3 ToScreen(Vec3 world) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

// The main screen.

void UIRenovationPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // MapRedPointActive uses this control without a null check, so the view has to be attached
  // before OpenView runs.
  shopRedPointsControl = Make<UIShopRedPointsControl>();
}

void UIRenovationPresenter::OpenView() {
  subscriptions.Add(MSG_COIN_MODIFY_VALUE, {this, &UIRenovationPresenter::OnCoinValueChanged});
  subscriptions.Add(MSG_WORKERPHYSICALSHOP_REFRESH_DIALTIME, {this, &UIRenovationPresenter::OnDialTimeOpenOrClose});
  MapRedPointActive();
}

// The point is lit if one source at least asks for it: free goods in either of two levels, the
// dial of the physical shop, or a design task that can be completed. A missing player or control
// adds nothing and does not put the point out.
void UIRenovationPresenter::MapRedPointActive() {
  bool shown = shopRedPointsControl->FreeGoodsCanBeCollect(HeroicInstanceLevelID) ||
               shopRedPointsControl->FreeGoodsCanBeCollect(PetsEdenLevelID);
  const Player* player = CurrentPlayer();
  if (const WorkerPhysicalShopControl* dial = player ? player->workerPhysicalShopControl.Get() : nullptr) {
    shown = shown || (!dial->IsAllPlayed() && dial->_IsCooling() && !dial->_IsPlayed());
  }
  if (const RenovationTaskControl* tasks = DesignTasks()) shown = shown || tasks->JudgeCanCompleteTask();
  View().SetMapRedPointActive(shown);
}

void UIRenovationPresenter::OnCoinValueChanged(int64_t type, int) {
  // Changes of other currencies leave the red point as it is until the next refresh.
  if (type == kStamina) MapRedPointActive();
}

void UIRenovationPresenter::OnWorldMapBtnClick() { UIManager::GetInstance().Open(UIDefine::UIEntranceView); }

void UIRenovationPresenter::SendEntryTrigger() {
  Player* player = CurrentPlayer();
  LevelControl* levels = player ? player->levelControl.Get() : nullptr;
  const bool first = levels && levels->GetLevelIsFirstEnterLevel(RenovationLevelID);
  // The guide gets 1 on the first entry and 2 on later ones, or when there is no level control.
  // The mark is cleared after it has been read, so the next entry sends 2.
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ENTER_RENOVATION, first ? 1 : 2, 0);
  if (first) levels->SetIsFirstEnterLevel(RenovationLevelID, false);
}

void UIRenovationView::OnCtor() { presenter = MakePresenter<UIRenovationPresenter>(); }

void UIRenovationView::OnLoaded() { OnClick(kWorldMap, {presenter.Get(), &UIRenovationPresenter::OnWorldMapBtnClick}); }

void UIRenovationView::OnOpen(const Ptr<IUIModel>&) { presenter->OpenView(); }

// The screen has no opening animation, so this follows the opening at once.
void UIRenovationView::OnOpenAnimationDone() { presenter->SendEntryTrigger(); }

void UIRenovationView::OnHide() { presenter->OnCloseView(); }

// One task of the column.

RenovationTaskGateItem::RenovationTaskGateItem(const Ref<Node>& item) : UIElement(item) {
  OnClick("MsgPanel/Bg", {this, &RenovationTaskGateItem::OnOpenClick});
}

void RenovationTaskGateItem::Open(int taskId) {
  m_taskId = taskId;
  Logger::LogWarning(Format("RenovationTaskGateItem..{0}", taskId));
  SetMsg();
}

void RenovationTaskGateItem::SetMsg() {
  SetIcon(*this, "MsgPanel/Bg/Icon", "MsgPanel/bg/Image", "MsgPanel/bg/text_Num", m_taskId);
  // Every refill of an item also reports its task to the HUD, so reopening the column or
  // refreshing it sends these notices again.
  if (RenovationTaskControl* tasks = DesignTasks()) tasks->SendHudNotify(true, m_taskId);
}

void RenovationTaskGateItem::SetIcon(const UIElement& part, std::string_view iconPath, std::string_view coinPath,
                                     std::string_view numPath, int taskId) {
  const TableRow task(kTasks, taskId);
  if (!task) return;
  part.SetItem(iconPath, task.Int("TaskIcon", 0));
  // TaskUse picks the kind of cost: 2 is a cloud, with a fixed count of 1, and 1 is clover, with
  // its amount in TaskUsePara1. With TaskUse 1 and TaskUsePara1 30, the item shows the clover icon
  // and "30". Any other value sets no cost here.
  const int use = task.Int("TaskUse");
  if (use == 2) {
    part.SetItem(coinPath, kCloudIcon);
    part.SetText(numPath, "1");
  } else if (use == 1) {
    part.SetItem(coinPath, GAMEOBJECT_FIGURE_RENOVATION_CLOVER, GAMEOBJECT_FIGURE_RENOVATION_CLOVER);
    part.SetText(numPath, Format("{0}", task.Int("TaskUsePara1")));
  }
}

void RenovationTaskGateItem::OnOpenClick() const {
  // The task id travels to the popup in a level model.
  UIManager::GetInstance().Open(UIDefine::UIRenovationTaskMsgView, Make<UILevelModel>(m_taskId));
}

// The column's presenter.

void UIRenovationTaskGatePresenter::RequestData() {
  subscriptions.Add(MSG_NEWHOMETASK_NOTIFY_REFRESHITAMGATEVIEW, {this, &UIRenovationTaskGatePresenter::OnPlayTween});
  subscriptions.Add(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW,
                    {&View(), &UIRenovationTaskGateView::OnDailyTaskIconRefresh});
  subscriptions.Add(MSG_RENOVATIONTASK_NOYIFY_UNLOCKNEWTASK, {&View(), &UIRenovationTaskGateView::ShowNewTaskItem});
  subscriptions.Add(MSG_RENOVATIONTASK_NOYIFY_REFRESHTASKGATE, {this, &UIRenovationTaskGatePresenter::SetItems});
  const Ptr<TaskSystem>& taskSystem = GameServer::GetInstance().taskSystem;
  // The messages above report changes from now on, so the present state has to be read once by
  // hand; a missing task system counts as a closed store.
  View().OnDailyTaskIconRefresh(taskSystem && taskSystem->DailyKeeper()->StoreIsOpen());
  SetItems();
}

void UIRenovationTaskGatePresenter::SetItems() {
  const RenovationTaskControl* tasks = DesignTasks();
  View().RefreshItems(tasks ? tasks->CurrentOnGoingTasks() : std::vector<int>());
}

void UIRenovationTaskGatePresenter::OnPlayTween(bool isPlay, float time, int newTaskNum) {
  // Without a tween the column is refilled at once. With one, the refill waits until the spacer
  // has grown, so the new rows do not appear before their icons land.
  if (!isPlay) return SetItems();
  pendingCount = newTaskNum;
  View().OnPlayTween(newTaskNum, time, {this, [this] {
                                          pendingCount = 0;
                                          SetItems();
                                        }});
}

// The column waits as long as the shortest flight, a little less.
void UIRenovationTaskGatePresenter::FlyTaskIcon(const std::vector<int>& unlockIds) {
  // Shared, because each flight's callback writes to it. It is read right after the loop, so the
  // callbacks have to run during Notify. Flights of 0.8 and 0.6 seconds take it from the float
  // maximum to 0.78 and then to 0.58, and the spacer is full just before the first icon lands.
  auto flyTime = std::make_shared<float>(std::numeric_limits<float>::max());
  for (size_t i = 0; i < unlockIds.size(); ++i) {
    UIAnimationInput input;
    // One template node serves all flights and is repainted for each id, so the request has to go
    // out before the next turn of the loop.
    input.ItemTemplate = View().GetTemplate(unlockIds[i]);
    input.FromScreenPos = View().GetStartPosition(static_cast<int>(i));
    input.ToScreenPos = View().GetEndPosition(static_cast<int>(i));
    input.Count = 1;
    Notify(MSG_COMMON_FLY_ANIMATION, input, {this, [flyTime](UIAnimationOutput flight) {
                                               if (flight.LifeTime < *flyTime) *flyTime = flight.LifeTime - 0.02f;
                                             }});
  }
  OnPlayTween(true, *flyTime, static_cast<int>(unlockIds.size()));
}

// The column.

UIRenovationTaskGateView::UIRenovationTaskGateView() = default;
UIRenovationTaskGateView::~UIRenovationTaskGateView() = default;

void UIRenovationTaskGateView::OnCtor() { presenter = MakePresenter<UIRenovationTaskGatePresenter>(); }

void UIRenovationTaskGateView::OnLoaded() {
  // The row in the scroll content is a pattern for cloning and stays hidden itself; the spacer,
  // the panel and the fly template are shown or used on demand.
  Hide(Format("{0}/TaskItem", kContent));
  Hide(kEmpty);
  Hide("Panel/Left/RenovationNewTaskPanel");
  Hide(kFlyTemplate);
}

void UIRenovationTaskGateView::OnOpen(const Ptr<IUIModel>&) { presenter->RequestData(); }

void UIRenovationTaskGateView::OnHide() {
  growing.Kill();
  presenter->Release();
}

void UIRenovationTaskGateView::RefreshItems(const std::vector<int>& taskIds) {
  const Ref<Node> content = Child(kContent);
  const Ref<Node> pattern = Child(Format("{0}/TaskItem", kContent));
  // Rows are reused and not destroyed: objs and items grow together and keep the same index. Going
  // from two tasks to three refills rows 0 and 1 and clones one more; going back to one hides rows
  // 1 and 2 for later use.
  const size_t shared = std::min(taskIds.size(), items.size());
  for (size_t i = 0; i < shared; ++i) {
    objs[i]->SetActive(true);
    objs[i]->SetName(Format("TaskItem{0}", taskIds[i]));
    items[i]->Open(taskIds[i]);
  }
  for (size_t i = items.size(); i < taskIds.size(); ++i) {
    const Ref<Node> made = pattern->Clone(content);
    made->SetName(Format("TaskItem{0}", taskIds[i]));
    objs.push_back(made);
    items.push_back(std::make_unique<RenovationTaskGateItem>(made));
    made->SetActive(true);
    items.back()->Open(taskIds[i]);
  }
  for (size_t i = taskIds.size(); i < objs.size(); ++i) objs[i]->SetActive(false);
}

void UIRenovationTaskGateView::OnPlayTween(int num, float time, const Action<>& callBack) {
  // Back to the start of the list, where the spacer is put as first sibling, so the gap opens in
  // view.
  Child(kContent)->SetLocalPosition(Vec3(0));
  const Ref<platform::RectLayout> empty = Get<platform::RectLayout>(kEmpty);
  Child(kEmpty)->SetAsFirstSibling();
  // Sized before it is shown. Minus one gap offsets the spacing that an extra row brings, so the
  // column does not jump when the spacer appears.
  empty->SetSize(platform::Axis::Y, -space);
  Show(kEmpty);
  // One growth at a time, since two would set the height of the same spacer.
  growing.Kill();
  empty->SetSize(platform::Axis::X, weight);
  // The height of the new rows with the gaps between them: 114 for one, and 114 + (114 + 20) * 1 =
  // 248 for two.
  const float to = height + (height + space) * static_cast<float>(num - 1);
  const Ref<platform::RectLayout> target = empty;
  growing = platform::TweenRange(-space, to, time,
                                 {empty.Get(),
                                  [target](float y) {
                                    if (target) target->SetSize(platform::Axis::Y, y);
                                  }})
                .SetTarget(this)
                .OnComplete({this, [this, callBack] {
                               // The spacer goes before the callback fills in the real rows; with
                               // both in place the column would be too tall.
                               Hide(kEmpty);
                               if (callBack) callBack();
                             }});
}

void UIRenovationTaskGateView::OnDailyTaskIconRefresh(bool isOpen) {
  if (!isOpen) return;
  const Ref<Node> content = Child(kContent);
  // Off and on again re-enables the content's nodes while the rows keep their tasks. A closed
  // store leaves the column alone.
  content->SetActive(false);
  content->SetActive(true);
}

// Two of them at most show, and fly.
void UIRenovationTaskGateView::ShowNewTaskItem(std::vector<int> taskIds) {
  // The list is a copy, so cutting it does not touch the sender's. The cut list also sets the
  // flights and the growth: of three unlocked tasks two fly, and the third can appear with the
  // refill that follows.
  if (taskIds.size() > 2) taskIds.resize(2);
  Show("Panel/Left/RenovationNewTaskPanel");
  Show(NewTaskPanel(0));
  Show(NewTaskPanel(1), taskIds.size() == 2);
  for (size_t i = 0; i < taskIds.size(); ++i) {
    const UIElement panel = Part(NewTaskPanel(static_cast<int>(i)));
    RenovationTaskGateItem::SetIcon(panel, "MsgPanel/Bg/Icon", "MsgPanel/bg/Image", "MsgPanel/bg/text_Num", taskIds[i]);
  }
  StartRoutine(this, ShowNewTaskItenOver(taskIds));
}

// The ids are taken by value, because the routine goes on after its caller has returned and a
// reference could dangle across the wait.
Routine UIRenovationTaskGateView::ShowNewTaskItenOver(std::vector<int> taskIds) {
  co_await Seconds(1);
  Hide("Panel/Left/RenovationNewTaskPanel");
  presenter->FlyTaskIcon(taskIds);
}

Ref<platform::Node> UIRenovationTaskGateView::GetTemplate(int taskId) {
  SetItem(Format("{0}/img_Icon", kFlyTemplate), TableRow(kTasks, taskId).Int("TaskIcon", 0));
  return Child(kFlyTemplate);
}

// Screen coordinates, as the fly animation expects. The panel is already hidden when this is
// asked, but its nodes still exist and have positions; a missing icon gives zero.
Vec3 UIRenovationTaskGateView::GetStartPosition(int index) const {
  const Ref<Node> icon = TryChild(NewTaskPanel(index) + "/MsgPanel/Bg/Icon");
  return icon ? ToScreen(icon->Position()) : Vec3(0);
}

// The landing points are nodes of their own under the left panel, one per index, because the new
// rows do not exist yet when the icons set off.
Vec3 UIRenovationTaskGateView::GetEndPosition(int index) const {
  const Ref<Node> point = TryChild(Format("{0}/EndPos_{1}", kLeft, index));
  return point ? ToScreen(point->Position()) : Vec3(0);
}

}  // namespace fern
