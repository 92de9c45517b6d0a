/*
 * Shows one task in a popup and lets the player skip it for diamonds, start an advert for it, or
 * take the reward once it is completed. The presenter holds the current task and its price and
 * handles the buttons; the view reads both back from it while drawing. A refresh message reaches
 * RefreshPanel, which opens, redraws or closes the popup, and drawing then runs through ShowData
 * to SetData. Buying and receiving both close the popup first, then send the drop, announce the
 * next task and save at the end.
 */
#include "progression/views/ui_task_pop_up_view.h"

#include <algorithm>

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/ui_authorization_tips_button.h"
#include "ads_analytics/ui_video_button.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "tasks/messages.h"
#include "tasks/task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kTable[] = "table_task";
constexpr char kInfo[] = "Panel/img_Bg/Content/img_InfoBg";
constexpr char kRewards[] = "Panel/img_Bg/Content/img_RewardsBg";
constexpr char kButtons[] = "Panel/img_Bg/BtnGroup";
constexpr char kWatches[] = "Panel/img_Bg/TimePart";
// Beside slots 0, 1 and 2.
constexpr Vec2 kPositions[] = {{225, 150}, {225, 25}, {225, -100}};

// Null while there is no player, so callers check the result before they use it.
TaskControl* Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->taskControl.Get() : nullptr;
}

// A missing cell and one that does not parse both give -1, which the code below reads as "not
// set".
int TaskCell(const TaskModel& task, std::string_view column) {
  return TryParseInt(TableRow(kTable, task.taskId).Get(column).value_or("-1")).value_or(-1);
}

// Only such a task can be bought or has its price refreshed; Completed and Received do not count
// as open.
bool IsOpenTask(const TaskModel& task) {
  return task.taskStuta == TaskStuta::Initiated || task.taskStuta == TaskStuta::OnGoning;
}

std::string Under(const char* base, std::string_view part) { return Format("{0}/{1}", base, part); }

}  // namespace

// A null task also clears the id and the type, so nothing of the previous task stays behind in
// them.
void UITaskPopUpPresenter::Take(const Ptr<TaskModel>& task) {
  M_TaskModel = task;
  CurrentTaskId = task ? task->taskId : std::string();
  m_taskType = task ? task->taskType : TaskType::None;
}

// The id "-1" stands for no task here and is not drawn, just like a null one.
void UITaskPopUpPresenter::RequestData() {
  if (!M_TaskModel || M_TaskModel->taskId == "-1") return;
  m_taskType = M_TaskModel->taskType;
  View().ShowData(nullptr);
}

// Works as a toggle: asked for the task already on show it closes the popup, asked for another it
// redraws the open popup in place, and with no popup open it opens one. Close and the buy and
// receive buttons rely on the first case by passing in the current task. In
// GAME_STATE_LEVEL_HOMELAND it does nothing.
void UITaskPopUpPresenter::RefreshPanel(const Ptr<TaskModel>& task, int index) {
  if (GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND) return;
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UITaskPopUpView)) {
    if (task && task->taskId == CurrentTaskId) {
      views.Close(UIDefine::UITaskPopUpView);
      return;
    }
    Take(task);
    View().ShowData(nullptr);
  } else {
    // The task travels in the model, and OnOpen hands it to Take, so the presenter is not set
    // here.
    const Ptr<UITaskPopUpModel> model = Make<UITaskPopUpModel>();
    model->task = task;
    views.Open(UIDefine::UITaskPopUpView, model);
  }
  View().SetPos(index);
}

// Reads M_TaskModel without a check, so a caller must have made sure that there is a task. The
// last argument is the "SubTaskType" cell less one: a cell of 3 is sent as 2.
void UITaskPopUpPresenter::SendNextTask() const {
  Notify(MSG_TASK_NOTIFYTASK_NEXTTASK, M_TaskModel->taskId, m_taskType, TaskCell(*M_TaskModel, "SubTaskType") - 1);
}

// The price is asked before anything is given: a skip that is not paid changes nothing but closing the popup.
void UITaskPopUpPresenter::OnBtnBuyClick() {
  if (!M_TaskModel || !IsOpenTask(*M_TaskModel)) return;
  // The drop below reads its award through this pointer, so it stays with the task that was paid
  // for even if M_TaskModel is replaced meanwhile.
  const Ptr<TaskModel> task = M_TaskModel;
  if (!PayProxy::PayCoin(static_cast<int64_t>(PayType::DIAMOND), static_cast<float>(CurrentTaskPrice), "",
                         BI::ObtainPath::秒家园任务)) {
    if (UIManager::GetInstance().PanelIsOpen(UIDefine::UITaskPopUpView)) {
      UIManager::GetInstance().Close(UIDefine::UITaskPopUpView);
    }
    return;
  }
  // The task is the one on show, so this takes the closing branch of RefreshPanel; that returns
  // before SetPos, and the -1 is never used as a slot.
  RefreshPanel(task, -1);
  // An activity level is told that a task is complete, while in other states a star message goes
  // out instead.
  if (GameControl::GetCurrentStateId() == GAME_STATE_ACTIVITYLEVEL) {
    Notify(MSG_ACTIVITY_COMPLETE_TASK);
  } else {
    Notify(MSG_LEVEL_STARADDEDBYTASK);
  }
  Notify(MSG_DROP,
         DropInputDropData(-1, SPRITE_SOURCE_BUY_TASK_RECEIVE, fern::Cell(0, 0), -1, -1, TaskCell(*task, "TaskAward")));
  SendNextTask();
  // The diamonds paid, the reward on the map and the slot that has moved on are written together, so that a kill
  // cannot keep the price without the reward.
  SaveGrantNow();
}

// Gives no reward and changes no price itself: it closes the popup and passes the task on to the
// task control. Nothing happens, and the popup stays open, when the advert is not ready.
void UITaskPopUpPresenter::OnBtnVideoClick() {
  TaskControl* store = Store();
  if (!store || !M_TaskModel || !AdSystem::GetInstance().AdIsReady(store->SkipAdvertId(), true)) return;
  UIManager::GetInstance().Close(UIDefine::UITaskPopUpView);
  store->PlayerTaskAd(*M_TaskModel);
}

void UITaskPopUpPresenter::OnBtnReceivedClick() {
  // A task already Received stops here, so its reward is not dropped a second time.
  if (!M_TaskModel || M_TaskModel->taskStuta != TaskStuta::Completed) return;
  const Ptr<TaskModel> task = M_TaskModel;
  RefreshPanel(task, -1);
  // The same drop as after a purchase but with its own source, and with no star or activity
  // message before it.
  Notify(MSG_DROP, DropInputDropData(-1, SPRITE_SOURCE_TASK_RECEIVE_DROP, fern::Cell(0, 0), -1, -1,
                                     TaskCell(*task, "TaskAward")));
  SendNextTask();
  // The reward on the map and the slot that has moved on are written together, so that a kill cannot keep the one
  // without the other.
  SaveTablesNow({STORAGE_TABLE_TASK_CONTROL}, true);
}

void UITaskPopUpView::OnCtor() {
  m_presenter = MakePresenter<UITaskPopUpPresenter>();
  // Registered at construction rather than on opening, because the refresh message has to be heard
  // while the popup is closed: it is what opens it.
  always.Add(MSG_TASK_NOTIFYTASK_REFERSHTASKPOPUPVIEW, {m_presenter.Get(), &UITaskPopUpPresenter::RefreshPanel});
  always.Add(MSG_TASK_NOTIFYTASK_HIDETASKPOPUPVIEW, {this, &UITaskPopUpView::OnClosePanel});
}

// The handlers hold plain pointers to this view and its presenter, so they must be gone before
// either is destroyed.
void UITaskPopUpView::OnDestroy() { always.Clear(); }

void UITaskPopUpView::OnLoaded() {
  const UIElement buttons = Part(kButtons);
  buttons.OnClick("btn_Buy", {m_presenter.Get(), &UITaskPopUpPresenter::OnBtnBuyClick});
  buttons.OnClick("UIVideoButton", {m_presenter.Get(), &UITaskPopUpPresenter::OnBtnVideoClick});
  buttons.OnClick("btn_Receive", {m_presenter.Get(), &UITaskPopUpPresenter::OnBtnReceivedClick});
  buttons.OnClick("btn_Refresh", {m_presenter.Get(), &UITaskPopUpPresenter::OnBtnRefershClick});
  buttons.Hide("btn_Refresh");
  // This mark is only the pattern that SetVideoShow clones, so it stays hidden itself.
  Hide(Under(kWatches, "VideoImg"));
}

void UITaskPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  // Arguments of another model type leave the presenter's task as it was and trigger no drawing
  // here.
  if (const Ptr<UITaskPopUpModel> model = args.As<UITaskPopUpModel>()) {
    m_presenter->Take(model->task);
    m_presenter->RequestData();
  }
  whileOpen.Add(MSG_AD_READY, {this, &UITaskPopUpView::IsShowBtnVideo});
  whileOpen.Add(MSG_AD_NOT_READY, {this, &UITaskPopUpView::HideBtnVideo});
  // The hint node is optional in the layout; where it exists, it may appear only in the homeland
  // state.
  if (const Ref<Node> hint = TryChild("Panel/UIAuthorizationTipsButton")) {
    if (const auto button = hint->GetComponent<UIAuthorizationTipsButton>()) {
      if (GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND) {
        button->ShowOrNot(UIDefine::UITaskPopUpView);
      } else {
        button->Hide();
      }
    }
  }
}

// Ignored while an animation is running. Otherwise it hands RefreshPanel its own task, which
// matches the current id and so closes the popup; the slot 0 is not applied.
void UITaskPopUpView::Close() {
  if (animationState != AnimationState::None) return;
  m_presenter->RefreshPanel(m_presenter->M_TaskModel, 0);
}

// Unlike Close, this goes straight to the manager, whatever task is shown, game state is current
// or animation is running.
void UITaskPopUpView::OnClosePanel() const {
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UITaskPopUpView)) views.Close(UIDefine::UITaskPopUpView);
}

// The argument is ignored, as the task to draw comes from the presenter; with none set, the popup
// keeps its present look.
void UITaskPopUpView::ShowData(const Ptr<IUIModel>&) {
  if (m_presenter->M_TaskModel) SetData(*m_presenter->M_TaskModel);
}

void UITaskPopUpView::SetPos(int index) const {
  // An index outside 0 to 2 leaves the panel where it is. Slot 1, for example, puts it at (225,
  // 25).
  if (index < 0 || index > 2) return;
  Child("Panel")->SetLocalPosition(Vec3(kPositions[index], 0));
}

void UITaskPopUpView::SetData(TaskModel& task) {
  SetBtnsShow(task);
  SetTargetTaskInfo(task);
  SetDetails(task);
  SetRewardsInfo(task);
  // Has to come after SetBtnsShow, which writes the full price: this replaces it with the price
  // left after watched adverts. In the other order the player would be shown and charged the full
  // one.
  if (IsOpenTask(task)) RefreshBuyButtonAndPrice(task);
}

void UITaskPopUpView::SetBtnsShow(const TaskModel& task) {
  const UIElement buttons = Part(kButtons);
  const bool open = IsOpenTask(task);
  const bool done = task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received;
  switch (task.taskType) {
    case TaskType::HomelandTask:
    case TaskType::ActivityTask:
      Show(kRewards);
      if (open) {
        buttons.Hide("btn_Refresh");
        buttons.Show("btn_Buy");
        buttons.Show("UIVideoButton");
        Show(kWatches);
        buttons.Hide("btn_Receive");
        SetBuyPrice(task);
        if (const TaskControl* store = Store()) InitiateShowAdBtn(store->SkipAdvertId());
      } else if (done) {
        for (const Path part : {"btn_Refresh", "btn_Buy", "UIVideoButton"}) buttons.Hide(part);
        Hide(kWatches);
        // A Received task has nothing left to collect, so its button is hidden too.
        buttons.Show("btn_Receive", task.taskStuta == TaskStuta::Completed);
      }
      break;
    // Level tasks offer only the purchase: neither the advert nor the receive button is shown in
    // any state.
    case TaskType::LevelTask:
      Show(kRewards);
      if (open) {
        buttons.Show("btn_Buy");
        for (const Path part : {"btn_Refresh", "UIVideoButton", "btn_Receive"}) buttons.Hide(part);
        Hide(kWatches);
        SetBuyPrice(task);
      } else if (done) {
        for (const Path part : {"btn_Refresh", "btn_Buy", "UIVideoButton", "btn_Receive"}) buttons.Hide(part);
        Hide(kWatches);
      }
      break;
    case TaskType::OutpostTask:
      for (const Path part : {"btn_Refresh", "btn_Buy", "UIVideoButton", "btn_Receive"}) buttons.Hide(part);
      Hide(kRewards);
      Hide(kWatches);
      break;
    default: break;
  }
}

void UITaskPopUpView::SetTargetTaskInfo(const TaskModel& task) const {
  const TableRow row(kTable, task.taskId);
  const UIElement info = Part(kInfo);
  int picture = TryParseInt(row.Get("TaskIcon").value_or("-1")).value_or(-1);
  // Without an icon of its own the task borrows the sprite it aims at, provided "table_sprite" has
  // a row for that id. If that fails as well, the icon is hidden.
  if (picture == -1) {
    const int aim = TryParseInt(row.Get("TaskAimPara3").value_or("-1")).value_or(-1);
    if (aim != -1 && TableRow("table_sprite", aim)) picture = aim;
  }
  info.Show("img_IconBg", picture != -1);
  if (picture != -1) info.SetItem("img_IconBg", picture);
  info.SetLocalized("text_Desc", row.Text("TaskdecKey"));
  const bool done = task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received;
  info.Show("text_Count", !done);
  info.Show("img_complete", done);
  const int target = row.Int("TaskAimPara4");
  // The count is capped at the target: 7 owned of 5 shows as 5/5 with a full bar. A target of 0
  // gives an empty bar instead of a division by zero.
  const int shown = std::min(task.taskOwnedNum, target);
  info.SetText("text_Count", Format("{0}/{1}", shown, target));
  info.SetProgress("slider_Count", target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 0);
}

void UITaskPopUpView::SetDetails(const TaskModel& task) const {
  const std::string key = TableRow(kTable, task.taskId).Text("TaskTipsKey");
  if (key.empty() || key == "-1") {
    // The popup is reused from task to task, so the tip is blanked; otherwise the previous task's
    // tip would remain.
    SetText(Under(kInfo, "text_Tips"), "");
  } else {
    SetLocalized(Under(kInfo, "text_Tips"), key);
  }
}

void UITaskPopUpView::SetRewardsInfo(const TaskModel& task) const {
  const int reward = TaskCell(task, "TaskAwardImage");
  const UIElement rewards = Part(kRewards);
  rewards.Show("img_Show", reward != -1);
  if (reward == -1) return;
  rewards.SetItem("img_Show", reward);
  rewards.SetLocalized("text_Desc", TableRow("table_article", reward).Text("Namekey"));
}

// Adverts already watched take their share off the skip; once they cover it the task is done.
void UITaskPopUpView::RefreshBuyButtonAndPrice(TaskModel& task) {
  const int full = TaskCell(task, "TaskSkipPara1");
  const int perAdvert = TaskCell(task, "TaskSkipPara2");
  // With either cell unset there is no discount to work out, and the price from SetBuyPrice
  // stands.
  if (full == -1 || perAdvert == -1) return;
  // With a full price of 30 and 10 off per advert, two adverts leave 10 to pay. A third leaves 0,
  // which is below 1 and completes the task.
  const int price = full - perAdvert * task.PlayAdTimes;
  if (price < 1) {
    // This changes the task model itself, not just the display. The owned number is raised to the
    // target to match, and everything is drawn again; the task is no longer open by then, so the
    // second SetData does not come back here.
    task.taskStuta = TaskStuta::Completed;
    task.taskOwnedNum = TableRow(kTable, task.taskId).Int("TaskAimPara4");
    SetData(task);
    return;
  }
  m_presenter->CurrentTaskPrice = price;
  Part(kButtons).SetText("btn_Buy/text_Count", price);
}

void UITaskPopUpView::SetBuyPrice(const TaskModel& task) {
  const std::string full = TableRow(kTable, task.taskId).Text("TaskSkipPara1");
  const UIElement buttons = Part(kButtons);
  // An empty cell or "-1" means that the task cannot be skipped for diamonds, so the button goes
  // away.
  if (full.empty() || full == "-1") {
    buttons.Hide("btn_Buy");
    buttons.SetText("btn_Buy/text_Count", "");
    return;
  }
  // OnBtnBuyClick charges this number, so it is set together with the label to keep the two equal.
  m_presenter->CurrentTaskPrice = ParseInt(full);
  buttons.SetText("btn_Buy/text_Count", full);
  buttons.Show("btn_Buy");
}

// Run while drawing, when no message has reported on the advert, so it asks the advert system as
// well as the task. IsShowBtnVideo answers MSG_AD_READY and asks only whether the task allows an
// advert.
void UITaskPopUpView::InitiateShowAdBtn(int adId) {
  const TaskControl* store = Store();
  if (!store || adId != store->SkipAdvertId() || !m_presenter->M_TaskModel) return;
  SetAdBtnMsgShow(adId,
                  store->TaskAdIsReady(*m_presenter->M_TaskModel) && AdSystem::GetInstance().AdIsReady(adId, true));
}

void UITaskPopUpView::IsShowBtnVideo(int adId) {
  const TaskControl* store = Store();
  // The message may concern any advert, so ids other than the skip advert's are dropped.
  if (!store || adId != store->SkipAdvertId() || !m_presenter->M_TaskModel) return;
  SetAdBtnMsgShow(adId, store->TaskAdIsReady(*m_presenter->M_TaskModel));
}

void UITaskPopUpView::HideBtnVideo() const { Part(kButtons).Hide("UIVideoButton"); }

// Reads M_TaskModel unchecked when shown is true, so both callers test it first. The button then
// takes one of two looks: the diamonds an advert takes off the price, or a row of marks counting
// adverts.
void UITaskPopUpView::SetAdBtnMsgShow(int adId, bool shown) {
  Part(kButtons).Show("UIVideoButton", shown);
  Show(kWatches, shown);
  if (!shown) return;
  AdSystem::GetInstance().NotifyBI(adId, AdSystem::eBI_AD_STEP::入口展示);
  const TaskModel& task = *m_presenter->M_TaskModel;
  if (!TableRow(kTable, task.taskId)) return;
  const int perAdvert = TaskCell(task, "TaskSkipPara2");
  const int full = TaskCell(task, "TaskSkipPara1");
  const int adverts = TaskCell(task, "AdvertisingPara1");
  const Ref<UIVideoButton> button = Part(kButtons).Get<UIVideoButton>("UIVideoButton");
  if (perAdvert != -1 && full != -1) {
    Hide(kWatches);
    // With a full price of 30 and 10 per advert, one watched leaves 20, so the button reads "-
    // 10". After two, 10 is left and the next advert covers it all, so the localized text replaces
    // the amount.
    const bool partial = perAdvert < full - perAdvert * task.PlayAdTimes;
    button->SetTips(UIVideoButton::eVideoButtonTipsType::DIAMOND,
                    partial ? Format("- {0}", perAdvert) : Localize("按钮免费"), adId, "");
  } else if (adverts != -1) {
    button->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, "", -1, "");
    Show(kWatches);
    SetVideoShow(adverts, task.PlayAdTimes);
  }
}

// One mark for each advert that the task needs: grey until watched.
void UITaskPopUpView::SetVideoShow(int need, int played) {
  // Clones are added when there are too few and never removed; surplus ones are hidden and serve
  // again for a later task. With 3 needed and 1 played, the first mark is coloured and the other
  // two are grey.
  const Ref<Node> part = Child(kWatches);
  const Ref<Node> mark = Child(Under(kWatches, "VideoImg"));
  while (static_cast<int>(videoObjs.size()) < need) videoObjs.push_back(mark->Clone(part));
  for (int i = 0; i < static_cast<int>(videoObjs.size()); ++i) {
    videoObjs[i]->SetActive(i < need);
    if (i < need) UIElement(videoObjs[i]).SetGrey("", i >= played);
  }
}

void UITaskPopUpView::RefreshLocalization() {
  // These two labels are the same for every task, so they are set here and not in SetData.
  SetLocalized(Under(kRewards, "text_Rewards"), "关卡奖励界面内容2");
  SetLocalized(Under(kButtons, "btn_Receive/text"), "按钮领取");
}

}  // namespace fern
