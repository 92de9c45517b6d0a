/*
 * Sends requests to delete the account or to undo its Apple or Facebook binding, and turns the
 * answers into screens and state. The constructor puts this object's handlers on the shared
 * QXLoginManager. Each request goes through Ask, which checks the user id, sends, and opens the
 * waiting view. The answer comes back to one of two dispatchers, which choose a handler by the
 * result, and the handler closes the waiting view. Platforms that block a deletion are passed to
 * the cancel-account view, opened anew.
 */
#include "account/revoke_account_function.h"

#include "account/bridge/qx_login_manager.h"
#include "account/messages.h"
#include "account/user.h"
#include "account/views/ui_cancle_account_view.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/bus/game_notifycation.h"
#include "core/logger.h"
#include "core/states/game_state.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/popups/ui_waiting_model.h"

namespace fern {
namespace {

// Joins the numeric enum values for the log: the values 1 and 3 give "1,3", and an empty list
// gives an empty text.
std::string Platforms(const std::vector<QXLoginPlatform>& platforms) {
  std::string list;
  for (const QXLoginPlatform platform : platforms) {
    if (!list.empty()) list += ",";
    list += std::to_string(static_cast<int>(platform));
  }
  return list;
}

}  // namespace

RevokeAccountFunction::RevokeAccountFunction() {
  QXLoginManager& service = QXLoginManager::GetInstance();
  // Both callbacks are assigned rather than added, so constructing another instance directs the
  // answers to that one.
  service.onRevokeAccountResultAction = {this, &RevokeAccountFunction::OnRevokeAccountResult};
  service.onRevokePlatformResultAction = {this, &RevokeAccountFunction::OnRevokePlatformResult};
}

// Returns false before anything is sent when there is no user id. The send actions can therefore
// dereference the id without a test of their own.
bool RevokeAccountFunction::Ask(const char* what, const Action<>& send, const char* noAnswer) {
  const OptionalText userId = User::GetUserID();
  if (!userId || userId->empty()) {
    Logger::LogError("@RevokeAccountFunction 删除账号 UserID is null or empty!");
    return false;
  }
  Logger::Log("@RevokeAccountFunction ", what);
  send();
  // Keeps only the pointer, so noAnswer has to stay valid until the time-out. The callers pass
  // string literals, which do.
  OpenWaitingView(Action<bool>::Unowned([noAnswer](bool answered) {
    if (!answered) Logger::LogError(noAnswer);
  }));
  return true;
}

void RevokeAccountFunction::RevokeAccount() {
  Ask("删除账号", {this, [] { QXLoginManager::GetInstance().RevokeAccount(*User::GetUserID()); }},
      "@RevokeAccountFunction 删除账号 --- 服务器无响应");
}

void RevokeAccountFunction::RevokePlatform_Apple() {
  Ask("注销Apple平台绑定信息",
      {this,
       [this] {
         // Noted before sending, because the result callback carries no platform and
         // OnRevokePlatformResult has to look it up here. The field holds just the latest request.
         askedPlatform = QXLoginPlatform::QXLogin_PLATFORM_APPLE;
         QXLoginManager::GetInstance().RevokePlatform(askedPlatform, *User::GetUserID());
       }},
      "@RevokeAccountFunction 注销Apple平台绑定信息 --- 服务器无响应");
}

void RevokeAccountFunction::RevokePlatform_Facebook() {
  Ask("注销Facebook平台绑定信息",
      {this,
       [this] {
         askedPlatform = QXLoginPlatform::QXLogin_PLATFORM_Facebook;
         QXLoginManager::GetInstance().RevokePlatform(askedPlatform, *User::GetUserID());
       }},
      "@RevokeAccountFunction 注销Facebook平台绑定信息 --- 服务器无响应");
}

void RevokeAccountFunction::OpenWaitingView(const Action<bool>& callback) {
  // Captures the callback by value, since the time-out comes after this function has returned. The
  // callback runs first, then the notice opens.
  const Action<> onTimeout = Action<>::Unowned([callback] {
    callback(false);
    Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(UIPureTextPopUpModel::Notice(Localize("弹窗登录异常标题"),
                                                                                      Localize("弹窗登录异常内容1"))));
  });
  Notify(MSG_UI_OPEN_WAITING_VIEW, true, Make<UIWaitingModel>(UIWaitingModel::WaitingType::LOGIN, "", -1, onTimeout));
}

void RevokeAccountFunction::CloseWaitingView() { Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr); }

void RevokeAccountFunction::OnRevokeAccountResult(QXRevokeAccountResultCode code,
                                                  std::vector<QXLoginPlatform> platforms, MaybeError error) {
  if (code == QXRevokeAccountResultCode::Success) return OnRevokeAccount_Success();
  // Tested before the error, so a failure that brings both is treated as blocked by the listed
  // platforms.
  if (!platforms.empty()) return OnRevokeAccount_Fail_WithPlatforms(code, platforms);
  if (error) OnRevokeAccount_Error(code, *error);
}

void RevokeAccountFunction::OnRevokePlatformResult(QXRevokePlatformResultCode code, MaybeError error) {
  // The request methods set only Apple or Facebook, so whatever is not Apple is handled as
  // Facebook.
  const bool apple = askedPlatform == QXLoginPlatform::QXLogin_PLATFORM_APPLE;
  if (code == QXRevokePlatformResultCode::Success) {
    return apple ? OnRevokePlatform_Apple_Success() : OnRevokePlatform_Facebook_Success();
  }
  if (!error) return;
  apple ? OnRevokePlatform_Apple_Fail(code, *error) : OnRevokePlatform_Facebook_Fail(code, *error);
}

void RevokeAccountFunction::OnRevokeAccount_Success() {
  Logger::Log("@RevokeAccountFunction 注销账户成功");
  CloseWaitingView();
  // The identity is cleared before the state changes, so the logout begins without the old user
  // id.
  User::ClearUserIdAndPlatform();
  GameStateTool::TurnToGameLogout();
}

void RevokeAccountFunction::OnRevokeAccount_Fail_WithPlatforms(QXRevokeAccountResultCode,
                                                               const std::vector<QXLoginPlatform>& platforms) {
  Logger::Log("@RevokeAccountFunction 注销账户失败，失败平台: ", Platforms(platforms));
  CloseWaitingView();
  UIManager& views = UIManager::GetInstance();
  // Closed first, so that the view opens afresh with the new model, which switches it to the
  // binding content and carries the platforms still bound.
  views.Close(UIDefine::UICancleAccountView);
  auto model = Make<UICancleAccountModel>();
  model->ViewContentType = UICancleAccountModel::eViewContentType::BindContent;
  model->Platforms = platforms;
  views.Open(UIDefine::UICancleAccountView, model);
}

void RevokeAccountFunction::OnRevokeAccount_Error(QXRevokeAccountResultCode, const QXLoginError& error) {
  Logger::LogWarning("@RevokeAccountFunction 注销账户失败，error: ", error.code, " errorDesc: ", error.desc);
  // Nothing else changes here: the stored identity remains and the player stays in the game.
  CloseWaitingView();
}

void RevokeAccountFunction::OnRevokePlatform_Apple_Success() {
  Logger::Log("@RevokeAccountFunction 注销Apple平台成功");
  CloseWaitingView();
  // Listeners get the platform in the message; the stored binding is changed only after it has
  // been sent.
  Notify(MSG_GAME_REVOKE_PLATFORM_SUCCESS, QXLoginPlatform::QXLogin_PLATFORM_APPLE);
  User::SetUserBindPlatform(User::GetUserID(), User::ePlatformType::APPLE, User::eBindState::NOTBIND);
}

void RevokeAccountFunction::OnRevokePlatform_Apple_Fail(QXRevokePlatformResultCode, const QXLoginError& error) {
  Logger::LogWarning("@RevokeAccountFunction 注销Apple平台失败，error: ", error.code, " errorDesc: ", error.desc);
  // The stored binding is left as it was, since the service did not undo it.
  CloseWaitingView();
}

void RevokeAccountFunction::OnRevokePlatform_Facebook_Success() {
  Logger::Log("@RevokeAccountFunction 注销Facebook平台成功");
  CloseWaitingView();
  Notify(MSG_GAME_REVOKE_PLATFORM_SUCCESS, QXLoginPlatform::QXLogin_PLATFORM_Facebook);
  User::SetUserBindPlatform(User::GetUserID(), User::ePlatformType::FACEBOOK, User::eBindState::NOTBIND);
}

void RevokeAccountFunction::OnRevokePlatform_Facebook_Fail(QXRevokePlatformResultCode, const QXLoginError& error) {
  Logger::LogWarning("@RevokeAccountFunction 注销Facebook平台失败，error: ", error.code, " errorDesc: ", error.desc);
  CloseWaitingView();
}

}  // namespace fern
