/*
 * Drives the popup that shows a level's win condition, with a second page for the tasks of the
 * level's outpost. Opening it puts the level and its outpost's number into the presenter, and
 * RequestData then fills the condition alone. The task page waits for SetOutpostTaskContent and,
 * after it, SetOutpostTaskData, which finds the outpost's plan, puts its open tasks first and
 * hands them to three rows. SetDefault picks the visible page from a flag in GameConstants.
 */
#include "outpost/views/ui_levelcondition_and_outpost_task_view.h"

#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_task_control.h"
#include "outpost/views/ui_outpost_view.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

constexpr char kCondition[] = "Panel/LevelCondition";
constexpr char kTasks[] = "Panel/OutpostTask";
constexpr char kConditionBtn[] = "Panel/BtnsGroup/btn_LevelCondition";
constexpr char kTasksBtn[] = "Panel/BtnsGroup/btn_OutpostTask";
constexpr char kConditionTab[] = "Panel/TabsGroup/img_tabLevelCondition";
constexpr char kTasksTab[] = "Panel/TabsGroup/img_tabOutpostTask";

}  // namespace

// ---- The tasks

void UIOutpostTaskPopupItem::Refresh(const Ptr<TaskModel>& task) {
  m_taskModel = task;
  // A null or empty task switches the row off, so a plan with fewer than three tasks leaves no
  // stale rows behind.
  if (!task || !task->HasTask()) {
    Root()->SetActive(false);
    return;
  }
  Root()->SetActive(true);
  const bool done = task->taskStuta == TaskStuta::Completed;
  Show("img_Complete", done);
  const TableRow row("table_task", task->TaskIdNumber());
  SetText("text_taskName", Localize(row.Text("TaskdecKey")));
  const std::string target = row.Text("TaskAimPara4");
  // A done task shows its target twice, whatever number it owns: with a target of 5 it reads 5/5,
  // while an open task that owns 3 reads 3/5.
  SetText("text_taskNum", done ? Format("{0}/{0}", target) : Format("{0}/{1}", task->taskOwnedNum, target));
  ShowTaskIcon(*this, "img_ShowBg/img_Show", *task);
}

void OutpostTaskContent::Init(const Ref<Node>& content) {
  root = content;
  // Rows are appended, so Init expects a fresh object: after a second call Refresh would still
  // fill the first content's rows.
  for (int i = 0; i < 3; ++i) {
    m_arrayTaskItemControl.push_back(
        std::make_unique<UIOutpostTaskPopupItem>(Child(Format("Content/OutpostItem{0}", i)), i));
  }
}

void OutpostTaskContent::SetData(int outpostId) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  const Ptr<OutpostTaskControl> store = PlayerHelper::outpostTask();
  if (!outposts || !store || outpostId == -1) {
    Refresh({});
    return;
  }
  // Before its cutscene's first step an outpost stands at no plan by its step; it shows the plan it is at.
  int plan = outposts->GetOutpostPlanId(outpostId);
  const Ptr<OutpostChapterData> record = outposts->ChapterData(outpostId);
  // The table row is only tested for being there. Without a row and without a record the plan from
  // GetOutpostPlanId stays in use.
  if (!UIOutpostTabData().GetData(outpostId, plan) && record) plan = record->planId;
  const TaskList& tasks = store->GetModels(outpostId, plan);
  // The list is copied, so sorting it for display leaves the store's own order alone.
  Refresh(std::vector<Ptr<TaskModel>>(tasks.begin(), tasks.end()));
}

// Cuts the list to its first three tasks and then sorts those. Of done, open, open, open it shows
// open, open, done; the fourth task stays out.
void OutpostTaskContent::Refresh(const std::vector<Ptr<TaskModel>>& tasks) {
  std::vector<Ptr<TaskModel>> ordered;
  for (int i = 0; i < std::min<int>(3, static_cast<int>(tasks.size())); ++i) {
    if (tasks[i]->taskStuta != TaskStuta::Completed) ordered.push_back(tasks[i]);
  }
  for (int i = 0; i < std::min<int>(3, static_cast<int>(tasks.size())); ++i) {
    if (tasks[i]->taskStuta == TaskStuta::Completed) ordered.push_back(tasks[i]);
  }
  for (int i = 0; i < 3; ++i) {
    m_arrayTaskItemControl[i]->Refresh(i < static_cast<int>(ordered.size()) ? ordered[i] : nullptr);
  }
}

// ---- The presenter

void UILevelconditionAndOutpostTaskPresenter::RequestData() {
  UIBasePresenter::RequestData();
  SetLevelConditionData();
}

void UILevelconditionAndOutpostTaskPresenter::SetLevelConditionData() const { m_levelCondition.SetData(LevelID); }

void UILevelconditionAndOutpostTaskPresenter::SetLevelConditionContent(const Ref<platform::Node>& content) {
  m_levelCondition.Init(content);
}

void UILevelconditionAndOutpostTaskPresenter::SetOutpostTaskContent(const Ref<platform::Node>& content) {
  // A new object each time, so Init starts with no rows.
  m_outpostTask = std::make_unique<OutpostTaskContent>();
  m_outpostTask->Init(content);
}

void UILevelconditionAndOutpostTaskPresenter::SetOutpostTaskData() {
  if (m_outpostTask) m_outpostTask->SetData(OutpostID);
}

// ---- The popup

void UILevelconditionAndOutpostTaskView::OnCtor() {
  m_presenter = MakePresenter<UILevelconditionAndOutpostTaskPresenter>();
}

void UILevelconditionAndOutpostTaskView::OnLoaded() {
  // Only the win condition is made here; the tasks' content and the choice of tab have operations of their own.
  m_presenter->SetLevelConditionContent(Child(kCondition));
}

void UILevelconditionAndOutpostTaskView::OnOpen(const Ptr<IUIModel>& args) {
  if (const Ptr<UILevelModel> model = args.As<UILevelModel>()) {
    // Both numbers must stand before RequestData, which reads LevelID. An OutpostID of -1 makes a
    // later SetOutpostTaskData hide the three rows.
    m_presenter->LevelID = model->levelId;
    const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
    m_presenter->OutpostID = outposts ? outposts->GetOutpostId(model->levelId) : -1;
    m_presenter->RequestData();
    SetText("Panel/Frame/img_TitleBg/text_Title", Localize(TableRow("table_level", model->levelId).Text("NameKey")));
  }
}

void UILevelconditionAndOutpostTaskView::RefreshLocalization() {
  const std::string condition = Localize("弹框通关目标界面标题1");
  const std::string tasks = Localize("弹框通关目标界面标题2");
  SetText(Format("{0}/text_LevelConditionBtn", kConditionBtn), condition);
  SetText(Format("{0}/text_LevelConditionTab", kConditionTab), condition);
  SetText(Format("{0}/text_OutpostTaskBtn", kTasksBtn), tasks);
  SetText(Format("{0}/text_OutpostTaskBtn", kTasksTab), tasks);
}

void UILevelconditionAndOutpostTaskView::SetDefault() const {
  const bool tasks = GameConstants::isFromOutpostTaskMsgView;
  // The chosen page shows its tab, and the other page shows its button. The flag is read here and
  // not reset.
  Show(kTasks, tasks);
  Show(kCondition, !tasks);
  Show(kConditionBtn, tasks);
  Show(kTasksBtn, !tasks);
  Show(kTasksTab, tasks);
  Show(kConditionTab, !tasks);
}

}  // namespace fern
