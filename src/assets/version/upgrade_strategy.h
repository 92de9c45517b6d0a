#pragma once

#include "assets/version/upgrade_response.h"
#include "base/delegate.h"

namespace fern {

// Carries out what the version service has asked for.
class IUpgradeProcess {
 public:
  virtual ~IUpgradeProcess() = default;
  // Calls the action when start-up may go on, which after a forced update is never.
  virtual void Execute(const Ptr<UpgradeResponse>& response, const Action<>& action) = 0;
};

namespace UpgradeStrategy {

// Empty for Nil.
Ptr<IUpgradeProcess> ApplyUpgradeProcess(UpgradeType type);

}  // namespace UpgradeStrategy
}  // namespace fern
