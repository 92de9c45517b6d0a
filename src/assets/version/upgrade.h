#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "assets/version/upgrade_response.h"
#include "assets/version/version_info.h"
#include "base/event.h"
#include "net/network_connect.h"

namespace fern {

// Asks the version service whether this client may run as it is.
class Upgrade : public Object {
 public:
  // Hears Wait on each frame of the request, then its end. The answer is empty unless one could be read.
  using Listener = Action<ConnectStage, Ptr<UpgradeResponse>, UpgradeType>;

  void AddUpgradeResponseListener(const Listener& listener) { onResponse.Add(listener); }
  void RemoveUpgradeResponseListener(const Listener& listener) { onResponse.Remove(listener); }

  void CheckUpgradeInfo(const VersionInfo& client, std::optional<int> resourcesVersion);
  void OnUpgradeResponse(ConnectStage stage, const std::string& text, int64_t code);
  // The time, and its signature.
  static RequestFields Header();

  // Test settings of the version check, which the developer console sets; this build's check does not read them.
  static inline std::string GMSupplEnv;
  static inline bool GMEnableUpgrade = false;

 private:
  Event<void(ConnectStage, Ptr<UpgradeResponse>, UpgradeType)> onResponse;
};

}  // namespace fern
