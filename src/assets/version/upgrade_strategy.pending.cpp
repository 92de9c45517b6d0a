/*
 * Returns a null process whatever the upgrade type is.
 */
#include "assets/version/upgrade_strategy.h"

namespace fern {

Ptr<IUpgradeProcess> UpgradeStrategy::ApplyUpgradeProcess(UpgradeType) { return nullptr; }

}  // namespace fern
