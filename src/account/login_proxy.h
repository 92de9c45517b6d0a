#pragma once

#include <optional>
#include <string>

#include "account/bridge/qx_login_types.h"
#include "base/delegate.h"
#include "base/text.h"
#include "core/singleton.h"
#include "net/network_connect.h"

namespace fern {

class RevokeAccountFunction;

// The entry to everything that the login service does for the game. It turns the service's answers into the saved
// identity, bus messages and analytics. Of each kind of operation only the latest caller hears the result.
class LoginProxy : public SingletonObject<LoginProxy> {
 public:
  using BindCallback = Action<bool, const std::optional<QXLoginError>&>;

  LoginProxy();
  // Does nothing after the first time.
  void Init();

  // With Apple or Facebook; a failure opens the error popup and forgets the saved identity.
  void Login(QXLoginPlatform platform, const Action<bool>& callback);
  // As a guest: local, and done at once.
  void Login_Standalone(const Action<bool>& callback);
  void Logout(const Action<bool>& callback);

  // A second platform for the signed-in user. After unbinding, the caller marks the platform as not bound.
  void Bind(QXLoginPlatform platform, const BindCallback& callback);
  void UnBind(QXLoginPlatform platform, const Action<bool>& callback);

  // Asks the web service to move a guest's records to a user id.
  void Send_ExchangeUID_NetMessage(MaybeText localId, MaybeText remoteId, const Action<bool>& callback);

  std::string DeviceId() const;
  // Outlives every account.
  void ChangeUser() override {}

  Ptr<RevokeAccountFunction> revokeAccountFunction;

 private:
  using MaybeError = std::optional<QXLoginError>;

  void OnLoginResult(const std::optional<QXLoginUserBean>& user, const MaybeError& error);
  void OnLoginSuccess(const QXLoginUserBean& user);
  void OnLoginFailed(const MaybeError& error);
  void OnLogoutResult(QXLoginOutResultCode result, const MaybeError& error);
  void OnBindSuccess(const QXBindSuccessBean& user);
  void OnBindFailed(const std::optional<QXBindFailedBean>& conflict, const MaybeError& error);
  void OnUnBindResult(QXUnBindPlatformResultCode result, const MaybeError& error);
  void OnNetworkMessage(NetworkConnect::ConnectStage stage, const std::string& reply, int64_t status);

  Action<bool> loginCallback;
  Action<bool> logoutCallback;
  BindCallback bindCallback;
  Action<bool> unbindCallback;
  Action<bool> onNetworkMessageCB;
  bool hasInit = false;
};

}  // namespace fern
