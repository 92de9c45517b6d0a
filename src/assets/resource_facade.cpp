/*
 * Hands each call to the one implementation object that the constructor makes: assets go through
 * its asset provider and copies through its instantiate provider. Each kind of handle has its own
 * Release, and an empty handle or node is ignored there.
 */
#include "assets/resource_facade.h"

#include "assets/runtime/resource_facade_impl.h"
#include "platform/app/log.h"

namespace fern {

ResourceFacade::ResourceFacade() : impl(Make<ResourceFacadeImpl>()) {}

void ResourceFacade::Update() { impl->Update(); }

Ptr<AssetOperation> ResourceFacade::LoadAsset(const std::type_info& type, std::string_view name,
                                              const UObjectCallback& callback) {
  return impl->LoadAsset(type, name, callback);
}

Ptr<Object> ResourceFacade::LoadAssetSync(const std::type_info& type, std::string_view name) {
  Ptr<Object> asset;
  // The flag `true` makes Provide finish the load before it returns. The handle is not passed on,
  // so its reference stays counted until ReleaseAsset finds it again by the asset.
  platform::Guarded(name, [&] { asset = impl->GetAssetProvider().Provide(name, true, type)->asset; });
  return asset;
}

Ptr<InstantiateOperation> ResourceFacade::Instantiate(std::string_view name, const InstantiateCallback& callback) {
  return impl->instantiateProvider.InstantiateAsync(name, callback);
}

Ref<platform::Node> ResourceFacade::Instantiate(std::string_view name) {
  return impl->instantiateProvider.Instantiate(name, nullptr)->gameObject;
}

void ResourceFacade::Release(const Ptr<AssetOperation>& operation) {
  if (operation) AssetUtils::ReleaseGraph(*operation);
}

// GetAO gives null for an asset it does not know, and Release then does nothing.
void ResourceFacade::ReleaseAsset(const Ptr<Object>& asset) { Release(impl->GetAssetProvider().GetAO(asset)); }

void ResourceFacade::Release(const Ptr<InstantiateOperation>& operation) {
  if (operation) impl->instantiateProvider.Release(operation);
}

void ResourceFacade::Release(const Ref<platform::Node>& instance) {
  if (instance) impl->instantiateProvider.Release(*instance);
}

}  // namespace fern
