/*
 * Runs a timed feature's button from its open message to its close message. An open for its own
 * system ID works out the time left, shows the node and starts a repeating schedule; its callbacks
 * write the remaining time and the last one ends in TimeOut, which hides the node and broadcasts
 * the close. SystemCloseFunc listens for that same message and stops the arrow and the animation.
 */
#include "packs/views/ui_system_shop_button_control.h"

#include "base/parse.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "platform/widgets/button.h"
#include "sprites/graphics/skeletal/spine_display_order.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

bool HomelandOpen() { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHomelandView); }

}  // namespace

void UISystemShopButtonControl::Init(const Ref<platform::Node>& gameobject, int systemOpenID, int tutorialID,
                                     const std::string& buttonBelongsView) {
  // The base Init comes first because it sets m_gameobject, which the lookups below need. It also
  // registers the listeners, so these are in place even when the node is null and the method
  // returns early.
  UISystemShopButtonBaseControl::Init(gameobject, systemOpenID, tutorialID, buttonBelongsView);
  if (!m_gameobject) return;
  m_button = m_gameobject->GetComponentInChildren<platform::Button>(true);
  m_textTimer = m_gameobject->Find("img_TimerBg/text_Timer");
  if (const Ref<platform::Node> skeleton = m_gameobject->Find("SkeletonGraphic"))
    m_playSpineAnimationOnUI = skeleton->GetComponent<PlaySpineAnimationOnUI>();
  m_arrowControl = m_gameobject->GetComponentInChildren<UIArrowControl>(true);
  if (m_button) m_button->onClick.Add({this, &UISystemShopButtonControl::OnButtonClickFunc});
}

void UISystemShopButtonControl::Release() {
  // The click handler and the timer both point at this object, so they are taken off before the
  // base class drops the node.
  if (m_button) m_button->onClick.Remove({this, &UISystemShopButtonControl::OnButtonClickFunc});
  StopTimer();
  UISystemShopButtonBaseControl::Release();
}

void UISystemShopButtonControl::RegisterListener() {
  // Clearing first keeps a second Init from subscribing the same handlers twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &UISystemShopButtonControl::TutorialEndFunc});
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UISystemShopButtonControl::SystemOpenFunc});
  subscriptions.Add(MSG_SYSTEM_CLOSE, {this, &UISystemShopButtonControl::SystemCloseFunc});
}

void UISystemShopButtonControl::UnregisterListener() { subscriptions.Clear(); }

void UISystemShopButtonControl::OnPanelHide() {
  if (m_arrowControl) m_arrowControl->HideArrow();
  // Only a button without a feature is hidden along with the screen. One with a feature keeps its
  // visibility, and its countdown goes on.
  if (m_systemOpenID == -1) SetActive(m_gameobject, false);
}

void UISystemShopButtonControl::ShowNewbieBtn(int systemID) {
  if (systemID == m_systemOpenID) SetActive(m_gameobject, true);
}

void UISystemShopButtonControl::HideNewBieBtn(int systemID) {
  if (systemID == m_systemOpenID) SetActive(m_gameobject, false);
}

void UISystemShopButtonControl::TutorialEndFunc(int tutorialID, bool show) {
  if (tutorialID != m_tutorialID) return;
  // Stored even while the homeland is closed, because OnButtonClickFunc reads it to decide whether
  // a tap completes the guide's step. Only the arrow depends on the open panel.
  m_isShowTutorial = show;
  if (!HomelandOpen() || !m_arrowControl) return;
  if (show)
    m_arrowControl->StartTween();
  else
    m_arrowControl->HideArrow();
}

std::optional<int64_t> UISystemShopButtonControl::Duration(int systemID) {
  const TableRow row("table_system", systemID);
  if (!row) return std::nullopt;
  const std::optional<int64_t> seconds = TryParseLong(row.Get("ClosePara1"));
  return seconds;
}

void UISystemShopButtonControl::SystemOpenFunc(int systemID, int64_t openTime) {
  if (GameControl::GetCurrentStateId() != GameConstants::GAME_STATE_LEVEL_HOMELAND || systemID != m_systemOpenID)
    return;
  // Without a readable duration both values stay 0, so the check below closes the feature at once.
  // With a duration of 3600 and an opening 600 seconds ago, 3000 are left for the timer; at 3600
  // elapsed the feature is over.
  int64_t duration = 0;
  int64_t elapsed = 0;
  if (const std::optional<int64_t> length = Duration(systemID)) {
    duration = *length;
    elapsed = TimeHelper::GetTimeStamp(false) - openTime;
    // An opening time ahead of the clock is treated as over too; otherwise the subtraction would
    // give a countdown longer than the feature's duration.
    if (elapsed < 0) {
      TimeOut(systemID);
      return;
    }
  }
  if (elapsed >= duration) {
    TimeOut(systemID);
    return;
  }
  SetActive(m_gameobject, true);
  if (HomelandOpen() && m_playSpineAnimationOnUI) m_playSpineAnimationOnUI->StartRandomSpacePlay();
  // A repeated open message replaces the running schedule, so two countdowns never write to the
  // same label.
  StopTimer();
  m_schedulerID = Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(duration - elapsed),
                                                    {this, &UISystemShopButtonControl::ScheduleCallback},
                                                    TimeType::LocalTimeIngorePause);
}

void UISystemShopButtonControl::ScheduleCallback(int left) {
  if (left != 0) {
    SetTimerStr(TimeHelper::GetHaveDayTimeFormat(left));
    return;
  }
  // The schedule has run out by itself, so its ID is forgotten and a later StopTimer has nothing
  // to unschedule.
  m_schedulerID = -1;
  TimeOut(m_systemOpenID);
}

void UISystemShopButtonControl::SetTimerStr(const std::string& text) {
  if (m_textTimer) UIElement(m_textTimer).SetText("", text);
  Notify(MSG_UI_NEWBIE_TIMER, m_systemOpenID, text);
}

void UISystemShopButtonControl::TimeOut(int systemID) {
  if (systemID == m_systemOpenID) SetActive(m_gameobject, false);
  Notify(MSG_SYSTEM_CLOSE, m_systemOpenID);
}

void UISystemShopButtonControl::SystemCloseFunc(int systemID) {
  if (systemID != m_systemOpenID) return;
  SetActive(m_gameobject, false);
  if (!HomelandOpen()) return;
  if (m_arrowControl) m_arrowControl->HideArrow();
  if (m_playSpineAnimationOnUI) m_playSpineAnimationOnUI->StopRandomSpacePlay();
}

void UISystemShopButtonControl::OnButtonClickFunc() {
  if (m_isShowTutorial) Notify(MSG_TUTORIAL_EVENT_COMPLETE, m_tutorialID);
}

void UISystemShopButtonControl::StopTimer() {
  if (m_schedulerID > 0) Scheduler::GetInstance().Unschedule(m_schedulerID);
  m_schedulerID = -1;
}

}  // namespace fern
