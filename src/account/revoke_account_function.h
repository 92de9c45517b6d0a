#pragma once

#include <optional>
#include <vector>

#include "account/bridge/qx_login_types.h"
#include "base/delegate.h"

namespace fern {

// Deletes the player's account at the login service, and the platform bindings that stand in its way. On success the
// identity is forgotten and the game logs out.
class RevokeAccountFunction : public Object {
 public:
  using MaybeError = std::optional<QXLoginError>;

  RevokeAccountFunction();

  void RevokeAccount();
  void RevokePlatform_Apple();
  void RevokePlatform_Facebook();

  void OnRevokeAccount_Success();
  void OnRevokeAccount_Fail_WithPlatforms(QXRevokeAccountResultCode code,
                                          const std::vector<QXLoginPlatform>& platforms);
  void OnRevokeAccount_Error(QXRevokeAccountResultCode code, const QXLoginError& error);
  void OnRevokePlatform_Apple_Success();
  void OnRevokePlatform_Apple_Fail(QXRevokePlatformResultCode code, const QXLoginError& error);
  void OnRevokePlatform_Facebook_Success();
  void OnRevokePlatform_Facebook_Fail(QXRevokePlatformResultCode code, const QXLoginError& error);

  // The waiting view round a request; its time-out calls back with false.
  static void OpenWaitingView(const Action<bool>& callback);
  static void CloseWaitingView();

 private:
  void OnRevokeAccountResult(QXRevokeAccountResultCode code, std::vector<QXLoginPlatform> platforms, MaybeError error);
  void OnRevokePlatformResult(QXRevokePlatformResultCode code, MaybeError error);
  // Refuses without a platform user id.
  bool Ask(const char* what, const Action<>& send, const char* noAnswer);

  QXLoginPlatform askedPlatform = QXLoginPlatform::QXLogin_PLATFORM_UNKNOW;
};

}  // namespace fern
