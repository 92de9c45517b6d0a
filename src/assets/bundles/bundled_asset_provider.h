#pragma once

#include "assets/bundles/bundle_provider.h"
#include "assets/manifests.h"
#include "assets/runtime/asset_provider.h"

namespace fern {

// Provides assets from bundles. Its handles mirror the manifest's dependencies, so that an asset keeps the bundles of
// all that it needs loaded.
class BundledAssetProvider : public AssetProvider {
 protected:
  void Prepare(AssetOperation& operation, const std::type_info& type) override;
  void OnDestroy(const AssetOperation& operation) override;

 private:
  Routine DoProvide(AssetOperation& operation, Asset asset, const std::type_info& type);

  BundleProvider bundleProvider;
};

}  // namespace fern
