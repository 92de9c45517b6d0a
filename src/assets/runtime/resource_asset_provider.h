#pragma once

#include "assets/runtime/asset_provider.h"

namespace fern {

// Provides the loose assets that ship with the game. The store finds what each of them needs by itself.
class ResourceAssetProvider : public AssetProvider {
 protected:
  void Prepare(AssetOperation& operation, const std::type_info& type) override;
  void OnDestroy(const AssetOperation& operation) override;
};

}  // namespace fern
