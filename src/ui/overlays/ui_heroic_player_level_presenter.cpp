/*
 * Connects the player-level panel's buttons, red dots and score display to account, mail, tutorial
 * and coin events. The view hands over its button nodes through the setters, and each setter
 * builds the control that later calls are forwarded to. Until a setter has run its control is
 * null, so the handlers check for it first. Messages are subscribed to when the view is attached,
 * and the view pointer is held only until it is detached.
 */
#include "ui/overlays/ui_heroic_player_level_presenter.h"

#include "account/messages.h"
#include "checkin_mail/mail_system_control.h"
#include "checkin_mail/views/ui_check_in_gate_view_control.h"
#include "cloudstore/views/ui_cloud_save_mark_control.h"
#include "core/bus/message.h"
#include "core/game_server.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/user_data_proxy.h"
#include "shop/views/ui_monthly_card_button_control.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/overlays/ui_heroic_player_level_view.h"
#include "ui/overlays/ui_main_right_btn_msg_control.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {

void UIHeroicPlayerLevelPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  // The cast is unchecked, so this presenter may only be attached to a UIHeroicPlayerLevelView.
  m_view = &static_cast<UIHeroicPlayerLevelView&>(view);
  subscriptions.Add(MSG_COIN_MODIFY_VALUE, {this, &UIHeroicPlayerLevelPresenter::OnScoreAdded});
  // Binding an account and collecting the reward for it both lead to the same handler, which reads
  // the state afresh instead of relying on the message.
  subscriptions.Add(MSG_GAME_Bind, {this, &UIHeroicPlayerLevelPresenter::OnBindAccount});
  subscriptions.Add(MSG_USERDATA_COLLECT_FIRSTBINDWARED, {this, &UIHeroicPlayerLevelPresenter::OnBindAccount});
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &UIHeroicPlayerLevelPresenter::TutorialHandleFunc});
}

void UIHeroicPlayerLevelPresenter::DetachView(UIBaseView& view) {
  UIBasePresenter::DetachView(view);
  m_view = nullptr;
}

void UIHeroicPlayerLevelPresenter::RequestData() {
  UIBasePresenter::RequestData();
  // Sets the dot's first state, as no message need have arrived yet. It has an effect only if
  // SetSettingMsgControl ran earlier.
  OnBindAccount();
}

void UIHeroicPlayerLevelPresenter::OnBindAccount() {
  if (!m_settingMsgControl) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Missing player data counts as not collected, so the dot is shown in that case.
  const bool collected = player && player->userDataProxy && player->userDataProxy->GetFirstBindAwardIsAlreadyCollect();
  if (collected) {
    m_settingMsgControl->HideRedPoint();
  } else {
    m_settingMsgControl->ShowRedPoint();
  }
}

void UIHeroicPlayerLevelPresenter::OnPanelOpen() {
  if (m_uiMonthlyCardButtonControl) m_uiMonthlyCardButtonControl->OnPanelOpen();
  if (checkInGateViewControl) checkInGateViewControl->OnPanelOpen();
  // The cloud save mark is told only of the opening; OnPanelHide has no matching call for it.
  if (m_uiCloudSaveMarkControl) m_uiCloudSaveMarkControl->OnOpenView();
}

void UIHeroicPlayerLevelPresenter::OnPanelHide() {
  if (m_uiMonthlyCardButtonControl) m_uiMonthlyCardButtonControl->OnPanelHide();
  if (checkInGateViewControl) checkInGateViewControl->OnPanelClose();
}

void UIHeroicPlayerLevelPresenter::OnSettingBtnClick() { UIManager::GetInstance().Open(UIDefine::UISettingView); }

void UIHeroicPlayerLevelPresenter::OnMailBtnClick() { UIManager::GetInstance().Open(UIDefine::UIMailView); }

void UIHeroicPlayerLevelPresenter::SetSettingMsgControl(const Ref<platform::Node>& button) {
  m_settingMsgControl = Make<UIMainRightBtnMsgControl>(button);
}

void UIHeroicPlayerLevelPresenter::SetMailMsgControl(const Ref<platform::Node>& button) {
  m_mailMsgControl = Make<UIMainRightBtnMsgControl>(button);
}

void UIHeroicPlayerLevelPresenter::OnMailInfoChanged() {
  if (!m_mailMsgControl) return;
  const Ptr<MailSystemControl>& mail = GameServer::GetInstance().mailSystemControl;
  // A missing mail system hides the dot, the opposite of the default for the settings button.
  if (mail && mail->IsShowMailPoint()) {
    m_mailMsgControl->ShowRedPoint();
  } else {
    m_mailMsgControl->HideRedPoint();
  }
}

void UIHeroicPlayerLevelPresenter::SetMonthlyCard(const Ref<platform::Node>& button) {
  m_uiMonthlyCardButtonControl = Make<UIMonthlyCardButtonControl>();
  m_uiMonthlyCardButtonControl->Init(button, UIDefine::UIHeroicPlayerLevelView);
}

void UIHeroicPlayerLevelPresenter::SetCheckIn(const Ref<platform::Node>& button) {
  checkInGateViewControl = Make<UICheckInGateViewControl>(button);
}

void UIHeroicPlayerLevelPresenter::SetCloudSave(const Ref<platform::Node>& button) {
  m_uiCloudSaveMarkControl = Make<UICloudSaveMarkControl>();
  m_uiCloudSaveMarkControl->Init(button);
}

Vec3 UIHeroicPlayerLevelPresenter::GetCheckInBtnPos() const {
  // The zero vector stands for a check-in button that has not been set.
  return checkInGateViewControl ? checkInGateViewControl->GetPosition() : Vec3(0);
}

void UIHeroicPlayerLevelPresenter::OnClickHeadIcon() {
  OnSettingBtnClick();
  // The head icon opens the settings like the settings button, and also completes the tutorial
  // step that points at it.
  OnClickHeadIconBtn_Tutorial();
}

void UIHeroicPlayerLevelPresenter::OnClickHeadIconBtn_Tutorial() {
  // The flag is not cleared here; it falls when the tutorial sends the same event with isShow
  // false.
  if (m_isShowTutorial) Notify(MSG_TUTORIAL_EVENT_COMPLETE, DirectingHeadIcon_Tutorial_Event_ID);
}

void UIHeroicPlayerLevelPresenter::TutorialHandleFunc(int tutorialID, bool isShow) {
  if (tutorialID != DirectingHeadIcon_Tutorial_Event_ID) return;
  // Stored before the checks below, so that a click still completes the step if the event came
  // while the panel was closed.
  m_isShowTutorial = isShow;
  if (!m_view || !UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroicPlayerLevelView)) return;
  const Ref<UIArrowControl>& arrow = m_view->m_uiArrowControl;
  if (!arrow) return;
  if (isShow) {
    arrow->StartTween();
  } else {
    arrow->HideArrow();
  }
}

void UIHeroicPlayerLevelPresenter::OnScoreAdded(int64_t type, int) {
  // Only the two score coins affect this panel. The second argument is ignored, because the
  // refresh is not given an amount.
  if (type != static_cast<int64_t>(CoinTypeEnum::Score_Heroic) &&
      type != static_cast<int64_t>(CoinTypeEnum::Score_PetsEden)) {
    return;
  }
  StartRoutine(this, RefreshNextFrame());
}

Routine UIHeroicPlayerLevelPresenter::RefreshNextFrame() {
  // Waiting a frame lets a flight announced in the same frame set ReceivedAnimationMsg, whichever
  // message came first. The view may be detached in the meantime, hence the null check after the
  // wait.
  co_await NextFrame();
  // A flight in the same frame refreshes the panel when it lands.
  if (m_view && !m_view->ReceivedAnimationMsg) m_view->SetPlayerLevel();
}

}  // namespace fern
