#pragma once

#include <string_view>

#include "base/delegate.h"

namespace fern {

// Brings the archives that an earlier version of the storage left into the current layout, once per installation.
class NVSMigrate {
 public:
  static constexpr std::string_view CUR_DB_VERSION = "NVS_CUR_DB_VERSION";
  static constexpr int TARGET_DB_VERSION = 1;

  // 0 until the migration has succeeded.
  static int CurDBVersion();
  static bool IsShouldMigrateData() { return CurDBVersion() < TARGET_DB_VERSION; }

  // Calls back on the main thread, with true once archives may be set up: at once when there is nothing to do. After a
  // failure the next call tries again.
  static void MigrateDataIfNeeded(const Action<bool>& callback);
};

}  // namespace fern
