#pragma once

#include <string>
#include <string_view>

#include "assets/bundles/bundle_operation.h"
#include "base/ordered_map.h"

namespace fern {

// Keeps each bundle for as long as some asset of it has a handle.
class BundleProvider {
 public:
  // The bundle's handle, new or not, without counting a reference.
  Ptr<BundleOperation> ProvideBundle(std::string_view bundleName);
  void RetainBundle(std::string_view bundleName);
  // Unloads the bundle with its last reference.
  void ReleaseBundle(std::string_view bundleName);

 private:
  OrderedMap<std::string, Ptr<BundleOperation>> bundleOprationMap;
};

}  // namespace fern
