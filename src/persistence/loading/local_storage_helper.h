#pragma once

#include <optional>

#include "cloudstore/conflict_data.h"

namespace fern {

// Sums up the device's archive, before any of it has been loaded.
class LocalStorageHelper {
 public:
  // Nothing when the device has no archive, or it cannot be read. An amount that the archive lacks is 0.
  static std::optional<ConflictData> GetLocalData();
};

}  // namespace fern
