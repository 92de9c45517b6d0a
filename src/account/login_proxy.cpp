/*
 * Carries out sign-in, sign-out, binding and id exchange for the game and keeps the stored user
 * state in step with the answers. A request stores its callback and calls QXLoginManager or
 * AccountDataController; the matching On method then updates User and answers that callback. There
 * is one callback slot per operation, so a second request of the same kind replaces the first
 * one's callback. A successful sign-in is also announced with MSG_GAME_LOGIN_SUCCESS, which
 * GameLogin waits for.
 */
#include "account/login_proxy.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "account/account_data_controller.h"
#include "account/bridge/qx_login_manager.h"
#include "account/messages.h"
#include "account/revoke_account_function.h"
#include "account/user.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/crashlytics_init.h"
#include "ads_analytics/messages.h"
#include "config/localization.h"
#include "core/logger.h"
#include "platform/plugins/login_plugin.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/popups/ui_waiting_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using enum QXLoginPlatform;
using PlatformType = User::ePlatformType;

// Stands in for a gamer id, because QXLoginManager refuses a bind in which any id is empty.
constexpr char kNoGamerId[] = "-1";
constexpr int kAccepted = 200;

// Nothing for a platform that has no accounts.
std::optional<PlatformType> AccountPlatform(QXLoginPlatform platform) {
  if (platform == QXLogin_PLATFORM_APPLE) return PlatformType::APPLE;
  if (platform == QXLogin_PLATFORM_Facebook) return PlatformType::FACEBOOK;
  return std::nullopt;
}

// Not the exact opposite of AccountPlatform: a platform number outside the enum is neither a guest
// nor an account platform, so Refuses lets it through.
bool IsGuest(QXLoginPlatform platform) {
  return platform == QXLogin_PLATFORM_UNKNOW || platform == QXLogin_PLATFORM_Tourists;
}

bool Refuses(std::string_view operation, QXLoginPlatform platform) {
  if (IsGuest(platform)) Logger::LogError("LoginProxy", operation, "does not support the platform", platform);
  return IsGuest(platform);
}

void LogFailure(std::string_view operation, const std::optional<QXLoginError>& error) {
  Logger::LogWarning("LoginProxy", operation, "failed", error ? error->ToString() : "");
}

void OpenErrorPopUp() {
  Notify(MSG_UI_OPEN_POPUPPANEL,
         UIPureTextPopUpModel::Notice(Localize("弹窗登录异常标题"), Localize("弹窗登录异常内容1")));
}

// It may still stand from an earlier attempt.
void CloseErrorPopUp() {
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIPureTextPopUpView)) views.Close(UIDefine::UIPureTextPopUpView);
}

void RebuildBindState(const QXBindSuccessBean& user) {
  // The old records are cleared first, so a platform that the answer no longer lists does not stay
  // marked as bound.
  User::ClearUserBindPlatform(user.userID);
  User::ClearUserOpenID(user.userID);
  for (const QXAccountRelatedsJsonBean& account : user.accountRelateds) {
    const std::optional<PlatformType> type = AccountPlatform(account.platform);
    // With accounts on platforms 1 and 2, only Apple is recorded; the guest entry has no account
    // type.
    if (!type) continue;
    User::SetUserBindPlatform(user.userID, *type, User::eBindState::BIND);
    User::SerUserOpenID(user.userID, *type, account.openid);
  }
}

void AnnounceAccount(const QXBindSuccessBean& user) {
  const std::optional<PlatformType> type = AccountPlatform(user.lastLoginPlatform);
  // Guests leave here, before the analytics event and before the toast.
  if (!type) return;
  Notify(MSG_BI_EVENT, "bind_account", {{"target_channel", EnumName(*type)}, {"user_id", user.userID}});
  // The sign-in and cloud-save windows say so in their own words; a toast over them read the line twice.
  const UIManager& views = UIManager::GetInstance();
  const bool said = views.PanelIsOpen(UIDefine::UICloudSaveView) || views.PanelIsOpen(UIDefine::UILoginView);
  if (platform::ILoginPlugin::Current().IsPretend() && !said)
    UICommonTools::GetInstance().ShowCommonTips(Localize("模拟登录说明"));
}

bool IsAccepted(const std::string& reply) {
  // Parsing without exceptions turns bad JSON into a discarded value, for which contains is false.
  // So {"code":200} is accepted, while {"code":"200"} and plain text are not.
  const auto json = nlohmann::json::parse(reply, nullptr, false);
  return json.contains("code") && json["code"] == kAccepted;
}

}  // namespace

LoginProxy::LoginProxy() {
  // Wires up the manager before the revoke function is made. A later call from GameLogin then
  // finds the work done and returns at once.
  Init();
  revokeAccountFunction = Make<RevokeAccountFunction>();
}

void LoginProxy::Init() {
  // Stores true and yields the old value, so the first call goes on and the rest return. The
  // plug-in is initialised just once however often the sign-in state is entered.
  if (std::exchange(hasInit, true)) return;
  QXLoginManager& service = QXLoginManager::GetInstance();
  service.InitSdk(false);
  service.onLoginInResultAction = {this, &LoginProxy::OnLoginResult};
  service.onLoginOutResultAction = {this, &LoginProxy::OnLogoutResult};
  service.onBindSuccessAction = {this, &LoginProxy::OnBindSuccess};
  service.onBindFailedAction = {this, &LoginProxy::OnBindFailed};
  service.onUnBindResultAction = {this, &LoginProxy::OnUnBindResult};
}

std::string LoginProxy::DeviceId() const { return User::DeviceID(); }

void LoginProxy::Login(QXLoginPlatform platform, const Action<bool>& callback) {
  // Takes the callback by value, since the timeout may run long after the caller's reference has
  // gone.
  const Action<> onTimeout(this, [callback] {
    callback(false);
    OpenErrorPopUp();
  });
  // The mask opens before the request, because an empty device id is refused inside the call and
  // OnLoginResult closes the mask there. Opened afterwards, it would stay up with no answer to
  // come.
  Notify(MSG_UI_OPEN_WAITING_VIEW, true, Make<UIWaitingModel>(UIWaitingModel::WaitingType::LOGIN, "", -1, onTimeout));
  // Stored before the request for the same reason: OnLoginFailed may call it before Login returns.
  loginCallback = callback;
  if (!Refuses("Login", platform)) return QXLoginManager::GetInstance().Login(platform, DeviceId());
  // A platform that cannot sign in is answered at once rather than when the waiting mask gives up.
  Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);
  callback(false);
}

void LoginProxy::OnLoginResult(const std::optional<QXLoginUserBean>& user, const MaybeError& error) {
  Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);
  // The presence of a user decides, not the absence of an error, as a failed answer may come
  // without one.
  if (user) {
    OnLoginSuccess(*user);
  } else {
    OnLoginFailed(error);
  }
}

void LoginProxy::OnLoginSuccess(const QXLoginUserBean& user) {
  CloseErrorPopUp();
  RebuildBindState(user);
  // Apple and Facebook set their own type, and platforms 0 and 2 set STANDALONE through the next
  // line. Any other number leaves the stored type as it was.
  if (const std::optional<PlatformType> type = AccountPlatform(user.lastLoginPlatform)) User::SetPlatformType(*type);
  if (IsGuest(user.lastLoginPlatform)) User::SetPlatformType(PlatformType::STANDALONE);
  // The id and platform are stored before the callback and the success message, so that code run
  // by either one already finds the new user.
  User::SetUserID(user.userID);

  CrashlyticsInit::SetUser(user.userID);
  BIEventHelper::SetOnlineTimeParameters({{"channel", ToText(ToNumber(user.lastLoginPlatform))}});
  // Comes before the callback, which may close the sign-in window whose presence decides whether
  // the toast is shown.
  AnnounceAccount(user);
  loginCallback(true);
  Notify(MSG_GAME_LOGIN_SUCCESS);
}

void LoginProxy::OnLoginFailed(const MaybeError& error) {
  LogFailure("Login", error);
  OpenErrorPopUp();
  // A failed attempt also drops the stored id and platform, and does so before the callback learns
  // of the failure.
  User::ClearUserIdAndPlatform();
  loginCallback(false);
}

// Signs in a guest without asking the plug-in, so no mask, timeout or stored callback is involved.
// Crash reports carry the device id in place of a user id.
void LoginProxy::Login_Standalone(const Action<bool>& callback) {
  callback(true);
  User::SetPlatformType(PlatformType::STANDALONE);
  User::SetUserID("");
  CrashlyticsInit::SetUser(DeviceId());
  Notify(MSG_GAME_LOGIN_SUCCESS);
}

void LoginProxy::Logout(const Action<bool>& callback) {
  logoutCallback = callback;
  QXLoginManager::GetInstance().LoginOut();
}

void LoginProxy::OnLogoutResult(QXLoginOutResultCode result, const MaybeError& error) {
  const bool success = result == QXLoginOutResultCode::QXLogin_Out_Succ;
  CloseErrorPopUp();
  // The stored identity goes only once the plug-in confirms. After a failed sign-out the player is
  // still signed in.
  if (success) {
    User::ClearUserIdAndPlatform();
  } else {
    LogFailure("Logout", error);
  }
  logoutCallback(success);
}

void LoginProxy::Bind(QXLoginPlatform platform, const BindCallback& callback) {
  bindCallback = callback;
  // A refused platform is answered within this call and without an error, so callers must accept a
  // failure that has no details.
  if (Refuses("Bind", platform)) return bindCallback(false, std::nullopt);
  QXLoginManager::GetInstance().BindPlatform(platform, OrEmpty(User::GetUserID()), DeviceId(), kNoGamerId);
}

// Unlike a sign-in, this leaves the current user id and platform type alone and renews only the
// bind records.
void LoginProxy::OnBindSuccess(const QXBindSuccessBean& user) {
  CloseErrorPopUp();
  RebuildBindState(user);
  AnnounceAccount(user);
  bindCallback(true, std::nullopt);
}

void LoginProxy::OnBindFailed(const std::optional<QXBindFailedBean>& conflict, const MaybeError& error) {
  LogFailure("Bind", error);
  if (conflict) Logger::LogWarning("LoginProxy: the account is bound to", conflict->hasBoundUserId);
  // The other user's id goes no further than the log; the callback gets just the error, which may
  // be absent.
  bindCallback(false, error);
}

void LoginProxy::UnBind(QXLoginPlatform platform, const Action<bool>& callback) {
  unbindCallback = callback;
  if (Refuses("UnBind", platform)) return unbindCallback(false);
  QXLoginManager::GetInstance().UnBindPlatform(platform, OrEmpty(User::GetUserID()));
}

void LoginProxy::OnUnBindResult(QXUnBindPlatformResultCode result, const MaybeError& error) {
  const bool success = result == QXUnBindPlatformResultCode::Success;
  if (!success) LogFailure("UnBind", error);
  CloseErrorPopUp();
  unbindCallback(success);
}

void LoginProxy::Send_ExchangeUID_NetMessage(MaybeText localId, MaybeText remoteId, const Action<bool>& callback) {
  if (IsNullOrEmpty(localId) || IsNullOrEmpty(remoteId)) {
    Logger::LogWarning("LoginProxy cannot exchange an empty id");
    return callback(false);
  }
  // Stored before the request goes out, so it is in place whenever the reply comes. The empty-id
  // refusal above leaves an exchange already under way untouched.
  onNetworkMessageCB = callback;
  AccountDataController::OperateExChange(localId, remoteId, {this, &LoginProxy::OnNetworkMessage});
}

void LoginProxy::OnNetworkMessage(ConnectStage stage, const std::string& reply, int64_t) {
  // Wait is no answer yet. Going on would use up the callback with false before the real reply.
  if (stage == ConnectStage::Wait) return;
  BIEventHelper::SendEvent("operate_exchangeuid", {{"stage", EnumName(stage)}, {"req", reply}});
  // The slot is emptied before the callback runs, so a callback that starts another exchange does
  // not lose its new one. True needs both a successful stage and code 200 in the reply.
  std::exchange(onNetworkMessageCB, nullptr)(stage == ConnectStage::Success && IsAccepted(reply));
}

}  // namespace fern
