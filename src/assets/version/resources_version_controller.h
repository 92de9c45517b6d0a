#pragma once

#include <optional>
#include <string_view>

#include "assets/version/version_info.h"

namespace fern {

// Knows the number of the hot-updated data in the cache, provided that it was made for this client.
class ResourcesVersionController {
 public:
  // Reads the cache's version file; true also when there is none. Any failure keeps what was known before.
  bool TryLoadResourcesVersion(const VersionInfo& client);
  bool ParseResourcesVersion(std::string_view content, const VersionInfo& client);

  bool CanAcquireResourcesVersionData() const { return resourcesVersion.has_value(); }
  bool AssertVersion(const VersionInfo& client) const { return resourcesVersion && madeFor == client; }
  std::optional<int> ResourceVersionInfo() const { return resourcesVersion; }

 private:
  std::optional<int> resourcesVersion;
  VersionInfo madeFor;
};

}  // namespace fern
