#pragma once

#include <list>
#include <string_view>
#include <typeinfo>

#include "assets/runtime/asset_utils.h"
#include "assets/runtime/atlas_operation.h"
#include "assets/runtime/instantiate_provider.h"
#include "assets/runtime/provider_factory.h"

namespace fern {

// Owns the parts of the asset runtime, steps them, and runs the callbacks of finished loads.
class ResourceFacadeImpl : public Object {
 public:
  void Update();

  IAssetProvider& GetAssetProvider() const { return factory.GetProvider(); }
  Ptr<AssetOperation> LoadAsset(const std::type_info& type, std::string_view path, const UObjectCallback& callback);

  AtlasOperation atlasOp;
  ProviderFactory factory;
  InstantiateProvider instantiateProvider{factory};

 private:
  static Routine DoLoadAsset(Ptr<AssetOperation> operation, UObjectCallback callback);

  std::list<Routine> iters;
};

}  // namespace fern
