/*
 * Requests the current level's tasks by message and hands the answer to three slot controls, which
 * then redraw themselves. Opening the view sends the request with a callback; the returned list
 * fills the slots in order, and a slot left without a task is hidden. A filled slot subscribes to
 * task refreshes and advert messages, and hiding the view drops those subscriptions until the next
 * open fills the slots again. A tap passes the slot's task to the popup and moves a new task on to
 * under way. The sound flags are set on the task model itself, so they outlast a redraw.
 */
#include "progression/views/ui_task_view.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_control.h"
#include "persistence/player.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "tasks/messages.h"
#include "tasks/task_control.h"
#include "ui/core/ui_model.h"
#include "ui/widgets/flex_bar.h"

namespace fern {
namespace {

constexpr char kTable[] = "table_task";

// Looked up afresh on each call, and null while there is no player, so callers test the result
// first.
TaskControl* Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->taskControl.Get() : nullptr;
}

}  // namespace

UITaskItemControl::UITaskItemControl(const Ref<Node>& node, int index) : UIElement(node), m_index(index) {
  m_flexBarMask = Get<FlexBar>("Mask");
  OnClick("", {Root().Get(), [this] { OnBtnOpenTaskTopViewClick(); }});
}

// A slot given no task is hidden and returns before it subscribes to anything.
void UITaskItemControl::SetData(const Ptr<TaskModel>& task) {
  m_taskModel = task;
  if (JudgeTaskIdIsNull(task)) return;
  m_taskId = task->taskId;
  // Without this, a second SetData would leave the handlers registered twice and run them twice
  // for a message.
  listening.Clear();
  listening.Add(MSG_TASK_NOTIFYTASK_REFRESHTASKITEMCONTROL,
                {Root().Get(), [this](int index, Ptr<TaskModel> model, bool isNotify, int addNum) {
                   OnTaskRefresh(index, model, isNotify, addNum);
                 }});
  listening.Add(MSG_AD_READY, {Root().Get(), [this](int adId) { SetAdShow(adId); }});
  listening.Add(MSG_AD_NOT_READY, {Root().Get(), [this] { SetAdHidden(); }});
  Root()->SetActive(true);
  m_currentTaskStuta = task->taskStuta;
  currentTaskOwnerNum = task->taskOwnedNum;
  SetCountText(task->taskOwnedNum);
  SetStuta(m_currentTaskStuta, false);
  // Sets the badge from the present state, without waiting for the next advert message.
  if (const TaskControl* store = Store()) InitiateShowAdBtn(store->SkipAdvertId());
}

void UITaskItemControl::RefreshLocalization() const { SetLocalized("Mask/Content/text_Complete", "按钮完成"); }

void UITaskItemControl::Release() { listening.Clear(); }

// More than a test: it also hides the slot when the model is null or holds no task. Showing the
// slot again is left to SetData.
bool UITaskItemControl::JudgeTaskIdIsNull(const Ptr<TaskModel>& task) {
  if (task && task->HasTask()) return false;
  Root()->SetActive(false);
  return true;
}

// Every listening slot hears the refresh of every index and picks out its own. The model is
// replaced as well as the state, so a refresh can put a different task in the slot.
void UITaskItemControl::OnTaskRefresh(int index, const Ptr<TaskModel>& task, bool isNotify, int) {
  if (index != m_index) return;
  m_taskModel = task;
  if (JudgeTaskIdIsNull(task)) return;
  // The id has to be current before SetCountText and SetStuta run, as both read the table row
  // through m_taskId.
  m_taskId = task->taskId;
  currentTaskOwnerNum = task->taskOwnedNum;
  m_currentTaskStuta = task->taskStuta;
  SetCountText(currentTaskOwnerNum);
  SetStuta(m_currentTaskStuta, isNotify);
  if (const TaskControl* store = Store()) InitiateShowAdBtn(store->SkipAdvertId());
}

// With 2 owned and a TaskAimPara4 of 5 the text is "2/5"; a missing value leaves "2/".
void UITaskItemControl::SetCountText(int currentNum) const {
  SetText("Mask/Content/text_Count",
          Format("{0}/{1}", currentNum, TableRow(kTable, m_taskId).Get("TaskAimPara4").value_or("")));
}

// A part without a particle system is still shown or hidden; only the play and stop are skipped.
void UITaskItemControl::Burst(const char* part, bool on) const {
  Show(part, on);
  const Ref<platform::ParticleSystem> effect = Child(part)->GetComponent<platform::ParticleSystem>();
  if (!effect) return;
  if (on) {
    effect->Play();
  } else {
    effect->Stop();
  }
}

// Each handled state sets the same eight parts, so any state can follow any other without
// leftovers. A part added to one case needs a setting in the others too. Needs a non-null
// m_taskModel; an unhandled state changes nothing and does not flex the bar.
void UITaskItemControl::SetStuta(TaskStuta state, bool isNotify) {
  const TableRow row(kTable, m_taskId);
  switch (state) {
    case TaskStuta::Initiated:
      // The flag sits on the model, so reopening the screen with the same model does not repeat
      // the sound.
      if (!m_taskModel->IsPlayed) {
        SoundManager::GetInstance().PlayOneshotSound(row.Get("NewtaskSound"));
        m_taskModel->IsPlayed = true;
      }
      isClickComplete = false;
      Show("img_Icon/img_New");
      SetGrey("img_Icon", true);
      Hide("Mask/Content/img_CompleteBg");
      Hide("Mask/Content/text_Complete");
      Hide("Mask/Content/img_Bg");
      Hide("Mask/Content/text_Count");
      Burst("img_Icon/ui_task", true);
      Burst("img_Icon/ui_task_god", false);
      break;
    case TaskStuta::OnGoning:
      isClickComplete = false;
      Hide("img_Icon/img_New");
      SetGrey("img_Icon", true);
      Hide("Mask/Content/img_CompleteBg");
      Hide("Mask/Content/text_Complete");
      Show("Mask/Content/img_Bg");
      Show("Mask/Content/text_Count");
      Burst("img_Icon/ui_task", false);
      Burst("img_Icon/ui_task_god", false);
      break;
    case TaskStuta::Completed:
    // Drawn just like Completed, but without the completion sound.
    case TaskStuta::Received:
      if (state == TaskStuta::Completed && !m_taskModel->IsPlayedCompletedSound) {
        SoundManager::GetInstance().PlayOneshotSound(row.Get("CompleteSound"));
        m_taskModel->IsPlayedCompletedSound = true;
      }
      Hide("img_Icon/img_New");
      SetGrey("img_Icon", false);
      Show("Mask/Content/img_CompleteBg");
      Show("Mask/Content/text_Complete");
      Show("Mask/Content/img_Bg");
      Hide("Mask/Content/text_Count");
      Burst("img_Icon/ui_task", false);
      // The light plays until a tap sets isClickComplete. The two cases above clear the flag, so a
      // later completion bursts again.
      Burst("img_Icon/ui_task_god", !isClickComplete);
      break;
    default: return;
  }
  if (isNotify && m_flexBarMask) m_flexBarMask->Flex();
}

// Asks the advert system as well as the store, because no message has said that the advert is
// ready. SetAdShow answers such a message and asks the store alone.
void UITaskItemControl::InitiateShowAdBtn(int adId) const {
  const TaskControl* store = Store();
  if (!store || adId != store->SkipAdvertId() || !m_taskModel) return;
  Show("img_Ad", store->TaskAdIsReady(*m_taskModel) && AdSystem::GetInstance().AdIsReady(adId, true));
}

void UITaskItemControl::SetAdShow(int adId) const {
  const TaskControl* store = Store();
  if (!store || adId != store->SkipAdvertId() || !m_taskModel) return;
  Show("img_Ad", store->TaskAdIsReady(*m_taskModel));
}

void UITaskItemControl::SetAdHidden() const { Hide("img_Ad"); }

void UITaskItemControl::SendBI() const {
  if (GameControl::GetCurrentStateId() != GameConstants::GAME_STATE_LEVEL_HOMELAND) return;
  constexpr BI::Interface_Click kStars[] = {BI::Interface_Click::点击家园星星1, BI::Interface_Click::点击家园星星2,
                                            BI::Interface_Click::点击家园星星3};
  // m_index must stay within 0 to 2, which the loop in OnLoaded ensures.
  BIEventHelper::SendInterfaceClickEvent(kStars[m_index]);
}

void UITaskItemControl::OnBtnOpenTaskTopViewClick() {
  if (m_taskId.empty() || m_taskId == "-1" || !m_taskModel) return;
  SendBI();
  Notify(MSG_TASK_NOTIFYTASK_REFERSHTASKPOPUPVIEW, m_taskModel, m_index);
  if (m_currentTaskStuta == TaskStuta::Initiated) {
    // The slot moves its own copy on and redraws itself, so the change shows even if no refresh
    // message comes back.
    m_currentTaskStuta = TaskStuta::OnGoning;
    Notify(MSG_TASK_NOTIFYTASK_REFRESHTASKSTATUS, m_taskId, TaskStuta::OnGoning);
    SetStuta(TaskStuta::OnGoning, false);
  } else if (m_currentTaskStuta == TaskStuta::Completed || m_currentTaskStuta == TaskStuta::Received) {
    // Set before the redraw, because SetStuta reads it to decide whether the light plays.
    isClickComplete = true;
    SetStuta(m_currentTaskStuta, false);
  }
}

void UITaskPresenter::RequestData() {
  Notify(MSG_TASK_NOTIFYTASK_GETTASKS, TaskType::HomelandTask, ToText(CurrentLevelId),
         Action<TaskList*>{this, &UITaskPresenter::GetTasksCB});
}

// A list of two fills slots 0 and 1 and hides slot 2; a null list hides all three, and tasks past
// the third are ignored.
void UITaskPresenter::GetTasksCB(TaskList* tasks) {
  for (int i = 0; i < 3; ++i) {
    m_arrayTaskItemControl[i]->SetData(tasks && i < static_cast<int>(tasks->size()) ? (*tasks)[i] : nullptr);
  }
}

void UITaskPresenter::Release() {
  // The slots are null until OnLoaded has made them.
  for (const Ptr<UITaskItemControl>& slot : m_arrayTaskItemControl) {
    if (slot) slot->Release();
  }
}

void UITaskView::OnCtor() { m_presenter = MakePresenter<UITaskPresenter>(); }

void UITaskView::OnLoaded() {
  for (int i = 0; i < 3; ++i) {
    m_presenter->m_arrayTaskItemControl[i] = Make<UITaskItemControl>(Child(Format("Panel/LeftMiddle/Task_{0}", i)), i);
  }
}

void UITaskView::OnOpen(const Ptr<IUIModel>& args) {
  // Without a level model the previous level id stays, and its tasks are requested again.
  if (const Ptr<UILevelModel> level = args.As<UILevelModel>()) m_presenter->CurrentLevelId = level->levelId;
  m_presenter->RequestData();
}

void UITaskView::RefreshLocalization() {
  for (const Ptr<UITaskItemControl>& slot : m_presenter->m_arrayTaskItemControl) {
    if (slot) slot->RefreshLocalization();
  }
}

void UITaskView::OnHide() { m_presenter->Release(); }

}  // namespace fern
