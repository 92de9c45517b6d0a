/*
 * Runs the popup that presents new tasks, from its opening to the flight of their icons. OnOpen
 * points the presenter at the model's own id list, and ShowItem trims that list to the two slots
 * and fills them. Close sends an icon for each id toward the task column, then tells the column
 * how long to wait. OnHide empties the list, so the flights have to be started before it runs.
 */
#include "newhome/tasks/views/ui_new_home_create_task_view.h"

#include <limits>
#include <memory>

#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/time/scheduler.h"
#include "newhome/tasks/messages.h"
#include "newhome/tasks/task_icon.h"
#include "newhome/tasks/views/ui_new_home_task_item_gate_view.h"
#include "newhome/views/ui_new_home_create_task_model.h"
#include "platform/draw/camera.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {

namespace {

std::string Slot(int index) { return Format("Panel/TaskPanel/Panel/Item_{0}", index); }

Vec3 ToScreen(Vec3 world) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

void UINewHomeCreateTaskPresenter::RequestData() {
  if (taskIds) View().ShowItem(*taskIds);
}

// taskIds points into the model, so this empties the model's own list.
void UINewHomeCreateTaskPresenter::Release() {
  if (taskIds) taskIds->clear();
}

void UINewHomeCreateTaskView::OnCtor() { presenter = MakePresenter<UINewHomeCreateTaskPresenter>(); }

void UINewHomeCreateTaskView::OnLoaded() {
  SetInteractable("BG", false);
  Hide("Panel/item_Icon_Template");
  continueWords.Take(Child("Panel/text_continueTittle"));
}

void UINewHomeCreateTaskView::RefreshLocalization() {
  SetLocalized("Panel/text_Title", "新任务标题");
  SetLocalized("Panel/text_continueTittle", "提示继续");
}

// Like the card of a task done, it takes none of the quick taps that were under way when it came up.
void UINewHomeCreateTaskView::OnOpen(const Ptr<IUIModel>& model) {
  args = model.As<UINewHomeCreateTaskModel>();
  SetInteractable("BG", false);
  platform::InputModule::TakeNoTapsYet(Root());
  if (!args) return;
  presenter->taskIds = &args->ids;
  presenter->m_tableName = args->tableName;
  presenter->RequestData();
}

// The background takes taps only from here until Close; OnLoaded and OnOpen keep it off while the
// card comes up.
void UINewHomeCreateTaskView::OnOpenAnimationDone() { SetInteractable("BG", true); }

void UINewHomeCreateTaskView::Update(float) { continueWords.Place(*Root()); }

// The cut reaches the model's list through the reference, so FlyTaskIcon later sees the same
// tasks: of three ids, the third gets neither slot nor flight.
void UINewHomeCreateTaskView::ShowItem(std::vector<int>& ids) {
  if (ids.size() > 2) ids.resize(2);
  Show(Slot(1), ids.size() == 2);
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string slot = Slot(static_cast<int>(i));
    SetIcon(ids[i], slot + "/IconPanel");
    SetTaskName(ids[i], slot + "/text_Desc");
    SetProgressNum(ids[i], slot + "/text_Num");
  }
}

void UINewHomeCreateTaskView::SetIcon(int taskId, std::string_view item) {
  const std::optional<int> icon = TaskIconId(presenter->m_tableName, taskId);
  Show(std::string(item) + "/img_Icon", icon.has_value());
  if (icon) SetItem(item, *icon);
}

void UINewHomeCreateTaskView::SetTaskName(int taskId, std::string_view text) {
  SetText(text, Localization::GetInstance().Format(TableRow(presenter->m_tableName, taskId).Text("TaskdecKey")));
}

// A task reached the moment it opens has a target of -1 and no count to show.
void UINewHomeCreateTaskView::SetProgressNum(int taskId, std::string_view text) {
  const int target = TableRow(presenter->m_tableName, taskId).Int("TaskAimPara4", 0);
  SetText(text, target > 0 ? Format("x{0}", target) : std::string());
}

// One hidden node serves the tasks in turn: its icon is redrawn for this id just before the flight
// is asked for.
Ref<platform::Node> UINewHomeCreateTaskView::GetTemplate(int taskId) {
  SetIcon(taskId, "Panel/item_Icon_Template/IconPanel");
  return Child("Panel/item_Icon_Template");
}

Vec3 UINewHomeCreateTaskView::GetPosition(int index) const {
  const Ref<Node> icon = TryChild(Slot(index) + "/IconPanel");
  return icon ? ToScreen(icon->Position()) : Vec3(0);
}

// Where task `index` lands: on its place in the task column. A column that is shut, or shows no tasks, has no place on
// the screen, and the icon goes into the tasks' button instead; with neither, it stays where the popup showed it.
Vec3 UINewHomeCreateTaskView::Landing(int index, Vec3 start) const {
  UIManager& ui = UIManager::GetInstance();
  // The cast gives null for a view that is not there as well as for one of another type; either
  // way the button is tried next.
  const auto* column =
      dynamic_cast<const UINewHomeTaskItemGateView*>(ui.GetPanelView(UIDefine::UINewHomeTaskItemGateView).Get());
  if (column && column->ShowsLandingPoint(index)) return ToScreen(column->GetPosition(index));
  const auto* gate = dynamic_cast<const UINewHomeTaskGateView*>(ui.GetPanelView(UIDefine::UINewHomeTaskGateView).Get());
  if (gate && gate->ShowsButton()) return ToScreen(gate->GetPosition());
  return start;
}

void UINewHomeCreateTaskView::Close() {
  UIBaseView::Close();
  if (IsOpen()) return;
  SetInteractable("BG", false);
  FlyTaskIcon();
}

// The column waits as long as the shortest flight, a little less; with no flight at all it does not wait.
void UINewHomeCreateTaskView::FlyTaskIcon() {
  if (!presenter->taskIds) return;
  // A copy, so that Release emptying the model's list cannot disturb the loop or the count sent at
  // the end.
  const std::vector<int> ids = *presenter->taskIds;
  // The largest float stands for no flight reported yet. The callback shares ownership, so the
  // value outlives this call if a report comes late, but only reports made before the wait is
  // worked out count.
  auto shared = std::make_shared<float>(std::numeric_limits<float>::max());
  for (size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    UIAnimationInput input;
    input.ItemTemplate = GetTemplate(id);
    input.FromScreenPos = GetPosition(static_cast<int>(i));
    input.ToScreenPos = Landing(static_cast<int>(i), input.FromScreenPos);
    input.Count = 1;
    input.TimeScale = 1;
    Notify(MSG_COMMON_FLY_ANIMATION, input,
           {this, [shared, id](UIAnimationOutput flight) {
              // Flights of 0.8 and 1.0 seconds leave 0.78, since 1.0 is not below it.
              if (flight.LifeTime < *shared) *shared = flight.LifeTime - 0.02f;
              // The trigger waits out the flight, 500 ms for one of 0.5 seconds. It captures the
              // id alone, so it needs nothing of the popup by then.
              Scheduler::GetInstance().Schedule(static_cast<int64_t>(flight.LifeTime * 1000), Action<>::Unowned([id] {
                                                  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::TASK_COMING, id, 0);
                                                }),
                                                TimeType::LocalTimeIngorePause);
            }});
  }
  // A flight of 0.01 seconds would give -0.01, hence the floor of 0.
  const float wait = ids.empty() || *shared == std::numeric_limits<float>::max() ? 0.0f : std::max(*shared, 0.0f);
  Notify(MSG_NEWHOMETASK_NOTIFY_REFRESHITAMGATEVIEW, true, wait, static_cast<int>(ids.size()));
}

void UINewHomeCreateTaskView::OnHide() {
  // The list is emptied while args still holds the model that taskIds points into.
  presenter->Release();
  EndPopupProcess(args);
  args = nullptr;
}

}  // namespace fern
