#pragma once

#include <string_view>

#include "base/delegate.h"

namespace fern::platform {

// The phone's login plug-in, which talks to the login service and to the account providers. A platform is a number:
// 1 Apple, 3 Facebook. Every call is answered later, on the main thread, with a JSON text under the result's name.
class ILoginPlugin {
 public:
  using Receiver = Action<std::string_view, std::string_view>;  // the result's name, its text

  // The plug-in in use: the pretend one, until another is installed.
  static ILoginPlugin& Current();
  static void Install(const Ptr<ILoginPlugin>& plugin);

  virtual ~ILoginPlugin() = default;

  virtual void Init(bool isDebug, const Receiver& receiver) = 0;
  // Answered by "LoginInResult" and "LoginOutResult".
  virtual void Login(int platform, std::string_view deviceId) = 0;
  virtual void Logout() = 0;
  // Answered by "BindPlatformSuccessResult" or "BindPlatformFailedResult", and by "UnBindPlatformResult".
  virtual void BindPlatform(int platform, std::string_view userId, std::string_view deviceId,
                            std::string_view gamerId) = 0;
  virtual void UnBindPlatform(int platform, std::string_view userId) = 0;
  // Deletes the user's account, answered by "RevokeAccountResult" with "failurePlatforms" when bindings stand in the
  // way; and removes one binding, answered by "RevokePlatformResult".
  virtual void RevokeAccount(std::string_view userId) = 0;
  virtual void RevokePlatform(int platform, std::string_view userId) = 0;

  // Whether the accounts are make-believe, which the player must be told.
  virtual bool IsPretend() const { return false; }
};

}  // namespace fern::platform
