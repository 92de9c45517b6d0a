/*
 * Makes both providers up front and asks the asset manager at each call which one serves, so the
 * answer can change once bundles are set up.
 */
#include "assets/runtime/provider_factory.h"

#include "assets/bundles/bundled_asset_provider.h"
#include "assets/runtime/asset_manager.h"
#include "assets/runtime/resource_asset_provider.h"

namespace fern {

ProviderFactory::ProviderFactory()
    : resourcesProvider(Make<ResourceAssetProvider>()), bundledProvider(Make<BundledAssetProvider>()) {}

IAssetProvider& ProviderFactory::GetProvider() const {
  return AssetManager::GetInstance().LoadsFromBundles() ? *bundledProvider : *resourcesProvider;
}

void ProviderFactory::Update() {
  // Both are stepped, because handles from the provider not in use may still be loading or waiting
  // to be destroyed.
  resourcesProvider->Update();
  bundledProvider->Update();
}

}  // namespace fern
