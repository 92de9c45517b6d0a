/*
 * Keeps the task column at the left of the main screen in step with the task list of the current
 * game state, and runs a separate entry button that pops the amount a task has gained. Opening
 * either view makes its presenter subscribe to messages, and hiding it clears them. The column's
 * presenter picks the list and its table, and the view fills kept rows or clones new ones. When a
 * message asks for growth, a spacer opens at the top first and the rows are refilled after it;
 * until then RoomToCome reports where they will stand.
 */
#include "newhome/tasks/views/ui_new_home_task_item_gate_view.h"

#include <algorithm>

#include "activitylevel/new_activity_task_control.h"
#include "base/format.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "newhome/tasks/messages.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "newhome/tasks/task_icon.h"
#include "newhome/tasks/views/new_home_task_gate_item.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tasks/daily/daily_task_statistical.h"
#include "tasks/messages.h"
#include "tasks/task_system.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

namespace {

constexpr int kNewHomeState = 13;
constexpr int kActivityState = 9;
constexpr const char* kLeft = "Panel/Left";
constexpr const char* kContent = "Panel/Left/Scroll View/Viewport/Content";
constexpr const char* kEmpty = "Panel/Left/Scroll View/Viewport/Content/obj_Empty";
constexpr const char* kDailyRoom = "Panel/Left/Scroll View/Viewport/Content/obj_DailyRoom";
constexpr const char* kScroll = "Panel/Left/Scroll View";
constexpr const char* kBar = "Panel/Left/Scroll View/verticalBar";

// Null while there is no player or no control, so callers test the result.
NewHomelandTaskControl* Chain() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->newHomeTaskControl.Get() : nullptr;
}

bool DailyOpen() {
  const Ptr<TaskSystem>& tasks = GameServer::GetInstance().taskSystem;
  return tasks && tasks->DailyKeeper()->StoreIsOpen();
}

}  // namespace

// The column's presenter.

void UINewHomeTaskItemGatePresenter::RequestData() {
  // Each open adds these again, so every RequestData needs the Release that OnHide calls; without
  // it a message would run its handler twice after a reopen.
  subscriptions.Add(MSG_NEWHOMETASK_NOTIFY_REFRESHITAMGATEVIEW, {this, &UINewHomeTaskItemGatePresenter::OnPlayTween});
  subscriptions.Add(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW,
                    {&View(), &UINewHomeTaskItemGateView::OnDailyTaskIconRefresh});
  // The message brings only later changes, so a store that is already open when the column opens
  // is shown from here.
  if (GameControl::GetCurrentStateId() == kNewHomeState && DailyOpen()) View().OnDailyTaskIconRefresh(true);
  SetItems();
  // Rewards that a restart left owed wait for their popups again.
  if (GameControl::GetCurrentStateId() == kNewHomeState) {
    if (NewHomelandTaskControl* chain = Chain()) chain->ReopenOwedRewards();
    const Ptr<Player>& player = GameServer::GetInstance().player;
    if (player && player->newActivityTaskControl) player->newActivityTaskControl->ReopenAllOwedRewards();
  }
}

// In the activity level the column lists the current activity's chain.
void UINewHomeTaskItemGatePresenter::SetItems() {
  // A state other than these two leaves the rows and their visibility as they were.
  const int state = GameControl::GetCurrentStateId();
  if (state == kNewHomeState) {
    NewHomelandTaskControl* chain = Chain();
    if (!chain) return View().SetShow(false);
    const TaskList& tasks = chain->GetNewHomelandTasks();
    View().RefreshItems(std::vector<Ptr<TaskModel>>(tasks.begin(), tasks.end()), "table_task_newhome");
    View().SetShow(true);
  } else if (state == kActivityState) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    NewActivityTaskControl* chain = player ? player->newActivityTaskControl.Get() : nullptr;
    const TaskList* tasks = chain ? chain->GetNewActivityTasks() : nullptr;
    if (!tasks) {
      // The rows are emptied as well as hidden, so none of the last activity stays active behind
      // the hidden panel and gets counted as shown.
      View().RefreshItems({}, NewActivityTaskControl::kTable);
      return View().SetShow(false);
    }
    View().RefreshItems(std::vector<Ptr<TaskModel>>(tasks->begin(), tasks->end()), NewActivityTaskControl::kTable);
    View().SetShow(true);
  }
}

// Must read the same source as SetItems for each state. RoomToCome compares this number with the
// active rows, and two different sources would make it report rows that are not coming.
size_t UINewHomeTaskItemGatePresenter::TasksHeld() const {
  const int state = GameControl::GetCurrentStateId();
  if (state == kNewHomeState) {
    NewHomelandTaskControl* chain = Chain();
    return chain ? chain->GetNewHomelandTasks().size() : 0;
  }
  if (state == kActivityState) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    NewActivityTaskControl* chain = player ? player->newActivityTaskControl.Get() : nullptr;
    const TaskList* tasks = chain ? chain->GetNewActivityTasks() : nullptr;
    return tasks ? tasks->size() : 0;
  }
  return 0;
}

// Without play the rows are refilled at once. With it they wait for the end of the growth, and
// until then the old rows stay while the source already holds the new tasks.
void UINewHomeTaskItemGatePresenter::OnPlayTween(bool play, float time, int count) {
  if (!play) return SetItems();
  pendingCount = count;
  View().OnPlayTween(count, time, {this, [this] {
                                     pendingCount = 0;
                                     SetItems();
                                   }});
}

void UINewHomeTaskItemGatePresenter::Release() { subscriptions.Clear(); }

// The column.

UINewHomeTaskItemGateView::UINewHomeTaskItemGateView() = default;
// Defined here because the header only declares NewHomeTaskGateItem, and destroying the unique_ptr
// rows needs the full type.
UINewHomeTaskItemGateView::~UINewHomeTaskItemGateView() = default;

void UINewHomeTaskItemGateView::OnCtor() { presenter = MakePresenter<UINewHomeTaskItemGatePresenter>(); }

void UINewHomeTaskItemGateView::OnLoaded() {
  // The pattern row stays hidden for good; clones of it are switched on one by one in
  // RefreshItems.
  Hide(Format("{0}/TaskItem", kContent));
  Hide(kEmpty);
  Hide(kDailyRoom);
}

void UINewHomeTaskItemGateView::OnOpen(const Ptr<IUIModel>&) {
  // Rows outlive a close, so those from an earlier open get their listeners back here. Rows made
  // during this open get theirs in RefreshItems, which gives one AddListener per row and open.
  for (const auto& item : items) item->AddListener();
  presenter->RequestData();
}

void UINewHomeTaskItemGateView::OnHide() {
  for (const auto& item : items) item->Close();
  growing.Kill();
  presenter->Release();
}

// objs and items run in parallel: index i is the same row in both, so they must grow together.
// With 3 rows and 5 tasks, rows 0 to 2 are reopened and 3 and 4 cloned; with 2 tasks after that,
// rows 2 to 4 are switched off but kept for reuse.
void UINewHomeTaskItemGateView::RefreshItems(const std::vector<Ptr<TaskModel>>& tasks, std::string_view tableName) {
  const Ref<Node> content = Child(kContent);
  const Ref<Node> pattern = Child(Format("{0}/TaskItem", kContent));
  const size_t shared = std::min(tasks.size(), items.size());
  for (size_t i = 0; i < shared; ++i) {
    objs[i]->SetActive(true);
    objs[i]->SetName(Format("TaskItem{0}", tasks[i]->taskId));
    items[i]->Open(tasks[i], tableName);
  }
  for (size_t i = items.size(); i < tasks.size(); ++i) {
    const Ref<Node> made = pattern->Clone(content);
    made->SetName(Format("TaskItem{0}", tasks[i]->taskId));
    made->SetActive(true);
    objs.push_back(made);
    items.push_back(std::make_unique<NewHomeTaskGateItem>(made));
    items.back()->AddListener();
    items.back()->Open(tasks[i], tableName);
  }
  for (size_t i = tasks.size(); i < objs.size(); ++i) objs[i]->SetActive(false);
  // The room for the daily button stays under the last item.
  Child(kDailyRoom)->SetAsLastSibling();
  // The bar at the column's edge says that some rows are out of sight. The room kept under them for the daily button
  // is no row: it alone brings no bar.
  const Ref<platform::RectLayout> view = Get<platform::RectLayout>(kScroll);
  // The spacing after the last row is taken off: 3 tasks give 3 * (114 + 20) - 20 = 382. An empty
  // list is set to 0, as the formula would give -20. The bar then needs a view lower than 381,
  // since one unit of overhang is tolerated.
  const float rows = tasks.empty() ? 0 : static_cast<float>(tasks.size()) * (height + space) - space;
  Show(kBar, view && rows > view->Height() + 1);
}

void UINewHomeTaskItemGateView::OnPlayTween(int count, float time, const Action<>& done) {
  const Ref<Node> content = Child(kContent);
  // Scrolls back to the top, where the spacer opens, so the growth is in sight.
  content->SetLocalPosition(Vec3(0));
  const Ref<platform::RectLayout> empty = Get<platform::RectLayout>(kEmpty);
  Child(kEmpty)->SetAsFirstSibling();
  // A height of -20 and the spacing of 20 after it cancel out, so the rows below don't jump when
  // the spacer appears.
  empty->SetSize(platform::Axis::Y, -space);
  Show(kEmpty);
  // A growth still running is replaced; two tweens would write different heights to the one
  // spacer.
  growing.Kill();
  // The end height is that of the new rows with the gaps between them: for a count of 2, 114 + 134
  // = 248. A count of 0 or less grows the room of one row.
  const float to = height + (height + space) * static_cast<float>(std::max(count - 1, 0));
  empty->SetSize(platform::Axis::X, weight);
  const Ref<platform::RectLayout> target = empty;
  growing = platform::TweenRange(-space, to, time,
                                 {empty.Get(),
                                  [target](float y) {
                                    if (target) target->SetSize(platform::Axis::Y, y);
                                  }})
                .SetTarget(this)
                .OnComplete({this, [this, done] {
                               // The spacer goes before done fills in the rows, so that both don't
                               // take up the same room at once.
                               Hide(kEmpty);
                               if (done) done();
                             }});
}

void UINewHomeTaskItemGateView::OnDailyTaskIconRefresh(bool open) {
  if (open) Show(kDailyRoom);
}

// A missing point gives the zero vector, which can't be told from a real position; ask
// ShowsLandingPoint first.
Vec3 UINewHomeTaskItemGateView::GetPosition(int index) const {
  const Ref<Node> point = TryChild(Format("{0}/EndPos_{1}", kLeft, index));
  return point ? point->Position() : Vec3(0);
}

bool UINewHomeTaskItemGateView::ShowsLandingPoint(int index) const {
  // The points are children of the left panel, so SetShow(false) makes this false even while the
  // view is open.
  const Ref<Node> point = IsOpen() ? TryChild(Format("{0}/EndPos_{1}", kLeft, index)) : nullptr;
  return point && point->ActiveInHierarchy();
}

// Hides the panel only. The view stays open and subscribed, so a later message can bring the
// column back.
void UINewHomeTaskItemGateView::SetShow(bool shown) { Show(kLeft, shown); }

// New tasks are in the source as soon as they come, while their card still shows them over the map and until their
// icons have flown here and the column has grown: a view chosen meanwhile must not leave the map's things where the
// rows will then stand. The rows go down from the column's top, one row's height and spacing apart, as far as the
// column shows them; across, they take what a row's buttons take.
std::vector<Rect> UINewHomeTaskItemGateView::RoomToCome() const {
  if (!IsOpen() || !presenter) return {};
  const Ref<Node> left = TryChild(kLeft);
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  if (!left || !left->ActiveInHierarchy() || !camera) return {};
  // Active rows are counted, not objs.size(), because surplus rows are kept switched off.
  const size_t shown = std::ranges::count_if(objs, [](const Ref<Node>& obj) { return obj && obj->ActiveSelf(); });
  const size_t held = presenter->TasksHeld();
  // Once SetItems has run after the growth, the two numbers agree and nothing more is reserved.
  // With 2 shown and 4 held, all 4 rows are reported, as the old ones move down too.
  if (held <= shown) return {};
  const Ref<platform::RectLayout> column = left->GetComponent<platform::RectLayout>();
  // The width is the divisor of the scale below, so a column not yet laid out has to leave here.
  if (!column || column->Width() <= 0) return {};
  const Rect whole = column->WorldBounds();
  // World units per layout unit: a column 400 wide that spans 4 world units gives 0.01, and a row
  // of 114 then stands 1.14 high.
  const float scale = whole.width / column->Width();
  // A row's buttons across, from a row on the screen, else from the pattern the rows are made from.
  Ref<Node> row;
  for (const Ref<Node>& obj : objs) {
    if (obj && obj->ActiveInHierarchy()) {
      row = obj;
      break;
    }
  }
  const Ref<Node> buttons = (row ? row : TryChild(Format("{0}/TaskItem", kContent)))->Find("MsgPanel");
  const Ref<platform::RectLayout> across = buttons ? buttons->GetComponent<platform::RectLayout>() : nullptr;
  const float from = across ? across->WorldBounds().x : whole.x;
  const float to = across ? across->WorldBounds().Max().x : whole.x + weight * scale;
  std::vector<Rect> rows;
  for (size_t index = 0; index < held; ++index) {
    const float top = whole.Max().y - static_cast<float>(index) * (height + space) * scale;
    // The last row is cut at the column's lower edge. At scale 1 with a column from 300 down to 0,
    // the rows are 300 to 186, 166 to 52 and 32 to 0; a fourth would start at -102, below its
    // clamped bottom, and ends the loop.
    const float bottom = std::max(top - height * scale, whole.y);
    if (bottom >= top) break;
    const Vec2 low(camera->WorldToScreenPoint({from, bottom, 0}));
    const Vec2 high(camera->WorldToScreenPoint({to, top, 0}));
    // Sorting the corners keeps the rectangle's size positive whichever way the projection turns
    // the axes.
    rows.push_back(Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
  }
  return rows;
}

// The entry button.

void UINewHomeTaskGatePresenter::RequestData() {
  subscriptions.Add(MSG_NEWHOME_NOTIFY_REFRESH_TASKPROGRESS, {this, &UINewHomeTaskGatePresenter::RefreshProgress});
}

void UINewHomeTaskGatePresenter::RefreshProgress(int taskId, int added) { View().OnRefresh(taskId, added); }

void UINewHomeTaskGatePresenter::OnBtnOpenClick() { UIManager::GetInstance().Open(UIDefine::UINewHomeTaskView); }

void UINewHomeTaskGatePresenter::Release() { subscriptions.Clear(); }

void UINewHomeTaskGateView::OnCtor() { presenter = MakePresenter<UINewHomeTaskGatePresenter>(); }

void UINewHomeTaskGateView::OnLoaded() {
  OnClick("Panel/Left/btn_newHomelandTask", {presenter.Get(), &UINewHomeTaskGatePresenter::OnBtnOpenClick});
}

void UINewHomeTaskGateView::OnOpen(const Ptr<IUIModel>&) { presenter->RequestData(); }

void UINewHomeTaskGateView::OnHide() {
  // Stops a pulse still running, so it doesn't go on scaling the button of a hidden view.
  DoScale(false);
  presenter->Release();
}

void UINewHomeTaskGateView::OnRefresh(int taskId, int added) {
  DoScale(false);
  if (const Ref<platform::ParticleSystem> stars =
          SetupParticle(Child("Panel/Left/btn_newHomelandTask/vfx_UINewHomeTaskGateView_Star"))) {
    stars->Play();
  }
  PlayCustomAnimation("UINewHomeTaskGateView_Task01");
  SetText("Panel/Left/Mask/NumAnimationPanel/text_Num", Format("+{0}", added));
  // A task without an icon still pops its number. The image is hidden then, or it would show the
  // icon of the task before.
  const std::optional<int> icon = TaskIconId("table_task_newhome", taskId);
  Show("Panel/Left/Mask/NumAnimationPanel/img_Icon", icon.has_value());
  if (icon) SetItem("Panel/Left/Mask/NumAnimationPanel/img_Icon", *icon);
}

// Any running pulse is stopped first, so false means stop and true means restart. Two yoyo loops
// of 0.15 seconds take the button to 1.1 and back in 0.3 seconds.
void UINewHomeTaskGateView::DoScale(bool play) {
  if (tweener.IsPlaying()) tweener.Kill();
  if (!play) return;
  const Ref<Node> button = Child("Panel/Left/btn_newHomelandTask");
  tweener = platform::TweenScale(*button, 1.1f, 0.15f).SetLoops(2, platform::LoopType::Yoyo).SetTarget(this);
}

// Zero when the button is missing; ShowsButton tells whether the position can be used.
Vec3 UINewHomeTaskGateView::GetPosition() const {
  const Ref<Node> button = TryChild("Panel/Left/btn_newHomelandTask");
  return button ? button->Position() : Vec3(0);
}

bool UINewHomeTaskGateView::ShowsButton() const {
  const Ref<Node> button = IsOpen() ? TryChild("Panel/Left/btn_newHomelandTask") : nullptr;
  return button && button->ActiveInHierarchy();
}

}  // namespace fern
