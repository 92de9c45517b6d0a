/*
 * Steps the providers before the routines that wait on them, so that a load finished in this frame
 * can reach its callback in the same frame.
 */
#include "assets/runtime/resource_facade_impl.h"

namespace fern {

void ResourceFacadeImpl::Update() {
  factory.Update();
  atlasOp.Update();
  instantiateProvider.Update();
  AssetUtils::UpdateCoroutine(iters);
}

Ptr<AssetOperation> ResourceFacadeImpl::LoadAsset(const std::type_info& type, std::string_view path,
                                                  const UObjectCallback& callback) {
  const Ptr<AssetOperation> operation = GetAssetProvider().Provide(path, false, type);
  // The routine holds its own pointer to the handle, so the handle object outlives the wait.
  iters.push_back(DoLoadAsset(operation, callback));
  return operation;
}

Routine ResourceFacadeImpl::DoLoadAsset(Ptr<AssetOperation> operation, UObjectCallback callback) {
  while (!operation->isDone) co_await NextFrame();
  // A load that ends without an asset does not run the callback; the caller has to look at the
  // handle.
  if (operation->asset) callback(operation->asset);
}

}  // namespace fern
