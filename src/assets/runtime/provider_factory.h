#pragma once

#include "assets/runtime/asset_provider.h"

namespace fern {

// Keeps both asset providers and picks the one in use.
class ProviderFactory {
 public:
  ProviderFactory();

  IAssetProvider& GetProvider() const;
  void Update();

 private:
  Ptr<IAssetProvider> resourcesProvider;
  Ptr<IAssetProvider> bundledProvider;
};

}  // namespace fern
