#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "account/bridge/qx_login_types.h"
#include "base/delegate.h"
#include "core/singleton.h"

namespace fern {

namespace platform {
enum class LogType;
}

// The game's side of the login plug-in: it passes calls on, reads the JSON answers and hands them to the handlers.
// Every failure arrives through a handler; an answer that has none is dropped.
class QXLoginManager : public SingletonObject<QXLoginManager> {
 public:
  using MaybeError = std::optional<QXLoginError>;

  // With `isDebug` the traffic is logged, but for the session id.
  void InitSdk(bool isDebug);

  // An empty id is refused at once, through the handler.
  void Login(QXLoginPlatform platform, std::string_view deviceId);
  void LoginOut();
  void BindPlatform(QXLoginPlatform platform, std::string_view userId, std::string_view deviceId,
                    std::string_view gamerId);
  void UnBindPlatform(QXLoginPlatform platform, std::string_view userId);
  // Deleting the account, and one of its bindings.
  void RevokeAccount(std::string_view userId);
  void RevokePlatform(QXLoginPlatform platform, std::string_view userId);

  // Where the plug-in delivers a result, by name.
  void Receive(std::string_view name, std::string_view text);
  void ChangeUser() override {}

  Action<std::optional<QXLoginUserBean>, MaybeError> onLoginInResultAction;
  Action<QXLoginOutResultCode, MaybeError> onLoginOutResultAction;
  Action<QXBindSuccessBean> onBindSuccessAction;
  Action<std::optional<QXBindFailedBean>, MaybeError> onBindFailedAction;
  Action<QXUnBindPlatformResultCode, MaybeError> onUnBindResultAction;
  // With the platforms that could not be revoked.
  Action<QXRevokeAccountResultCode, std::vector<QXLoginPlatform>, MaybeError> onRevokeAccountResultAction;
  Action<QXRevokePlatformResultCode, MaybeError> onRevokePlatformResultAction;

 private:
  void LoginInResult(std::string_view text);
  void LoginOutResult(std::string_view text);
  void BindPlatformSuccessResult(std::string_view text);
  void BindPlatformFailedResult(std::string_view text);
  void UnBindPlatformResult(std::string_view text);
  void RevokeAccountResult(std::string_view text);
  void RevokePlatformResult(std::string_view text);

  // Logs an error when there is none.
  bool HasHandler(bool installed) const;
  void Log(platform::LogType type, std::string_view message) const;

  bool debug = false;
};

}  // namespace fern
