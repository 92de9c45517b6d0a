/*
 * An empty migration step that returns without running the callback.
 */
#include "cloudstore/legacy/nvs_migrate.h"

namespace fern {

void NVSMigrate::MigrateDataIfNeeded(const Action<bool>&) {}

}  // namespace fern
