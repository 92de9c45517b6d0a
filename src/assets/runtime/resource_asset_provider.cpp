/*
 * Gives each handle a load from the engine's store and adds no dependencies. A handle destroyed
 * without an asset is logged as an error.
 */
#include "assets/runtime/resource_asset_provider.h"

#include "platform/app/log.h"

namespace fern {

void ResourceAssetProvider::Prepare(AssetOperation& operation, const std::type_info& type) {
  operation.Init(LoadFromStore(operation, type));
}

void ResourceAssetProvider::OnDestroy(const AssetOperation& operation) {
  if (!operation.asset) platform::Log::Error("Asset at : " + operation.path + " is Null");
}

}  // namespace fern
