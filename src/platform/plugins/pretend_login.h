#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/plugins/login_plugin.h"

namespace fern::platform {

// Stands in for the login plug-in on the desktop. It has one account for each platform, the same on every machine, and
// asks for no password. Which user an account is bound to is kept in the preferences. Offline, it can only sign out.
class PretendLogin : public Object, public ILoginPlugin {
 public:
  void Init(bool isDebug, const Receiver& resultReceiver) override;
  void Login(int platform, std::string_view deviceId) override;
  void Logout() override;
  void BindPlatform(int platform, std::string_view userId, std::string_view deviceId,
                    std::string_view gamerId) override;
  void UnBindPlatform(int platform, std::string_view userId) override;
  // An account with both platforms bound is refused, naming both; one with a single binding goes with it.
  void RevokeAccount(std::string_view userId) override;
  void RevokePlatform(int platform, std::string_view userId) override;
  bool IsPretend() const override { return true; }

 private:
  // Answers with an error if there is no network.
  bool RefuseOffline(const char* result);
  void Answer(const char* result, const nlohmann::json& content);

  Receiver receiver;
};

}  // namespace fern::platform
