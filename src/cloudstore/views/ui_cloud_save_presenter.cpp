/*
 * Runs binding, unbinding and the first-binding award for the cloud-save screen. A tap on the
 * Facebook button disables both buttons and leads to a question, a login or a bind, depending on
 * the current user. The answers come back through callbacks, which show a toast and refresh the
 * buttons from the User state. A guest's login takes one more step, the exchange of the device's
 * id for the account's, and ends in logout. The award is separate: it depends on the player's own
 * record and the configured count.
 */
#include "cloudstore/views/ui_cloud_save_presenter.h"

#include "account/login_proxy.h"
#include "account/messages.h"
#include "account/user.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/obtain_path.h"
#include "cloudstore/views/ui_cloud_save_view.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/states/game_state.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/player_data_helper.h"
#include "persistence/player/user_data_proxy.h"
#include "persistence/storage_manager.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Platform = User::ePlatformType;
using ButtonState = UICloudSave_ButtonView::UICloudSaveButtonState;
using ButtonType = UICloudSave_ButtonView::UICloudSaveButtonType;

constexpr char AwardDiamondCountKey[] = "218";
constexpr char AwardDiamondCountField[] = "Parameter1";
constexpr QXLoginPlatform kFacebook = QXLoginPlatform::QXLogin_PLATFORM_Facebook;

constexpr char kBindSuccess[] = "云存储系统飘字103";
constexpr char kBindFailed[] = "云存储系统飘字106";
constexpr char kUnBindSuccess[] = "云存储系统飘字104";
constexpr char kUnBindFailed[] = "云存储系统飘字105";

template <class... Args>
void ShowTips(std::string_view key, const Args&... args) {
  UICommonTools::GetInstance().ShowCommonTips(Localize(key, args...));
}

bool HasAccount() {
  return User::GetPlatformType() == Platform::APPLE || User::GetPlatformType() == Platform::FACEBOOK;
}

bool IsBound(Platform provider) { return User::CheckUserIsBindPlatform(User::GetUserID(), provider); }

// The provider of the current session comes first, whatever else is bound. Signed in through
// Facebook, its button is ALREADY_BOUND, while Apple's is CAN_BE_UNBOUND if bound to the same user
// and CAN_BE_BOUND if not. For a guest both are CAN_BE_BOUND.
ButtonState StateOf(Platform provider) {
  if (User::GetPlatformType() == provider) return ButtonState::ALREADY_BOUND;
  return HasAccount() && IsBound(provider) ? ButtonState::CAN_BE_UNBOUND : ButtonState::CAN_BE_BOUND;
}

// Three cases: no account, an account with cloud save on, and an account with cloud save off.
std::string_view StateDescKey() {
  if (!HasAccount()) return "云存储描述文字102";
  return StorageManager::GetInstance().ActiveCloud ? "云存储描述文字103" : "云存储描述文字105";
}

Player& CurrentPlayer() { return *GameServer::GetInstance().player; }

}  // namespace

int UICloudSavePresenter::AwardDiamondCount() {
  return BaseConfig(AwardDiamondCountKey).Int(AwardDiamondCountField, 0);
}

void UICloudSavePresenter::SetFacebookButtonView(const Ref<platform::Node>& node) {
  m_facebookButtonView.Init(ButtonType::FACEBOOK, node);
}

void UICloudSavePresenter::SetAppleButtonView(const Ref<platform::Node>& node) {
  m_appleButtonView.Init(ButtonType::APPLE, node);
}

void UICloudSavePresenter::RequestData() {
  // Read before the refreshes, because the collect button shows this number and the award later
  // pays it out.
  m_awardDiamondCount = AwardDiamondCount();
  RefreshButtonState();
  RefreshCollectButtonState();
}

// Also undoes SetButtonInteractable(false): SetButtonState sets whether each button takes taps, so
// flows that end here need not enable the buttons themselves.
void UICloudSavePresenter::RefreshButtonState() {
  m_appleButtonView.SetButtonState(StateOf(Platform::APPLE));
  m_facebookButtonView.SetButtonState(StateOf(Platform::FACEBOOK));
  View().SetStateDesc(Localize(StateDescKey()));
}

void UICloudSavePresenter::RefreshCollectButtonState() {
  // The player's record decides, not the binding state: until the award is taken, both the button
  // and the pointing hand are shown.
  const bool alreadyCollect = CurrentPlayer().userDataProxy->GetFirstBindAwardIsAlreadyCollect();
  View().SetCollectButtonState(alreadyCollect, m_awardDiamondCount);
  View().ShowRedPoint(!alreadyCollect);
}

void UICloudSavePresenter::SetButtonInteractable(bool interactable) {
  m_facebookButtonView.SetButtonInteractable(interactable);
  m_appleButtonView.SetButtonInteractable(interactable);
}

void UICloudSavePresenter::OnFacebookBtnClick() {
  // Blocks a second tap while a request or question is open. The callbacks of each branch have to
  // bring the buttons back, mostly through RefreshButtonState.
  SetButtonInteractable(false);
  if (IsBound(Platform::FACEBOOK)) return AskToUnBind();

  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::BindAccount);
  Notify(MSG_TASK_NOTIFYTASK_BINDINGFB);
  LoginProxy& login = LoginProxy::GetInstance();
  // Without a user id the player is a guest, so this is a login followed by the exchange of ids.
  // With one, the provider is added to the existing user below, and no logout follows.
  if (IsNullOrEmpty(User::GetUserID())) return login.Login(kFacebook, {this, &UICloudSavePresenter::OnLoginResult});

  const auto onBind = [this](bool success, const auto&) {
    RefreshButtonState();
    ShowTips(success ? kBindSuccess : kBindFailed);
    if (success) NotifyBindSuccess();
  };
  login.Bind(kFacebook, {this, onBind});
}

// A failed login enables the buttons directly. After a successful one they stay disabled, since
// the flow goes on in OnGuestExchanged.
void UICloudSavePresenter::OnLoginResult(bool success) {
  if (!success) {
    ShowTips(kBindFailed);
    return SetButtonInteractable(true);
  }
  LoginProxy::GetInstance().Send_ExchangeUID_NetMessage(User::DeviceID(), User::GetUserID(),
                                                        {this, &UICloudSavePresenter::OnGuestExchanged});
}

void UICloudSavePresenter::OnGuestExchanged(bool success) {
  if (!success) {
    // The player stays a guest.
    ShowTips(kBindFailed);
    User::ClearUserBindPlatform(User::GetUID());
    User::ClearUserIdAndPlatform();
    // With the user id and platform cleared, StateOf finds no account and offers binding again.
    return RefreshButtonState();
  }
  if (IsNullOrEmpty(User::GetUserID())) return;

  ShowTips(kBindSuccess);
  NotifyBindSuccess();
  // Given to the notice itself and to its close button, so that either way of leaving it leads to
  // logout.
  const Action<bool> restart = {this, [this](bool) { TurnToGameLogoutState(); }};
  const auto notice =
      UIPureTextPopUpModel::Notice(Localize("云存储标题文字101"), Localize("云存储弹窗描述文字101"), restart);
  notice->AddButtonCB(PopUpButtonType::CLOSE, restart);
  Notify(MSG_UI_OPEN_POPUPPANEL, notice);
  RefreshButtonState();
}

void UICloudSavePresenter::NotifyBindSuccess() {
  Notify(MSG_GAME_Bind);
  View().ShowRedPoint(true);
}

void UICloudSavePresenter::TurnToGameLogoutState() {
  // The view is closed before the game state changes.
  CloseView();
  GameStateTool::TurnToGameLogout();
}

// Only a yes on the OK button unbinds. The other answers just refresh, which enables the buttons
// that the tap had disabled.
void UICloudSavePresenter::AskToUnBind() {
  const Action<bool> keep = {this, [this](bool) { RefreshButtonState(); }};
  const auto question = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::UNBIND_ACCOUNT);
  question->AddButtonCB(PopUpButtonType::OK, {this, [this](bool yes) { yes ? UnBindLogic() : RefreshButtonState(); }});
  question->AddButtonCB(PopUpButtonType::CLOSE, keep);
  question->AddButtonCB(PopUpButtonType::CANCLE, keep);
  Notify(MSG_UI_OPEN_POPUPPANEL, question);
}

void UICloudSavePresenter::UnBindLogic() {
  const auto onUnBind = [this](bool success) {
    // The local record is changed before the refresh, because StateOf asks it whether the provider
    // is bound. A failed request leaves the record alone, and the button stays as it was.
    if (success) User::SetUserBindPlatform(User::GetUserID(), Platform::FACEBOOK, User::eBindState::NOTBIND);
    ShowTips(success ? kUnBindSuccess : kUnBindFailed);
    RefreshButtonState();
  };
  LoginProxy::GetInstance().UnBind(kFacebook, {this, onUnBind});
}

// Checks the record again instead of relying on the button being hidden, so a late second tap only
// refreshes. With a count of 0, as when the setting is missing, nothing is paid and the award
// stays open.
void UICloudSavePresenter::OnCollectFirstBindAwardClick() {
  Player& player = CurrentPlayer();
  if (player.userDataProxy->GetFirstBindAwardIsAlreadyCollect()) return RefreshCollectButtonState();
  if (m_awardDiamondCount < 1) return;

  constexpr int64_t kDiamond = ToNumber(CoinTypeEnum::Diamond);
  ShowTips("云存储系统飘字102", m_awardDiamondCount);
  Logger::Log("CoinProxy UICloudSavePresenter OnCollectFirstBindAwardClick OperationCoin_Diamond");
  // The coins and the mark are both changed before the save below, so that one write holds the two
  // together.
  player.coin->OperationCoin(kDiamond, m_awardDiamondCount, MonitorOperation::Plus, BI::ObtainPath::绑定云存档);
  player.userDataProxy->CollectFirstBindAward();
  // The toast has said the diamonds came: they go to the disk now with the mark that the award was taken, so that a
  // kill before the next save point neither takes them back nor offers the award again.
  SaveGrantNow();
  // Only the animation is left to do here: the balance has already changed. It gets the icon's
  // screen position as a plain point.
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kDiamond, m_awardDiamondCount, View().GetDiamondIconScreenPos(), nullptr);
  RefreshCollectButtonState();
}

}  // namespace fern
