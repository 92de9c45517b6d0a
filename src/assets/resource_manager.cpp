/*
 * Serves the game's asset requests by name. LoadAssets and Instantiate first turn the name into a
 * load path through AssetManager, and ResourceFacade does the loading, copying and releasing.
 * Atlases are kept in a map by name, so that further pictures from one need no new load.
 */
#include "assets/resource_manager.h"

#include "assets/runtime/asset_manager.h"
#include "assets/runtime/resource_facade_impl.h"
#include "platform/app/log.h"
#include "platform/draw/atlas.h"
#include "platform/draw/material.h"

namespace fern {

std::string ResourceManager::GetLoadPath(std::string_view name) {
  return AssetManager::GetInstance().GetLoadPath(name);
}

Ptr<Object> ResourceManager::LoadAssets(const std::type_info& type, std::string_view name) {
  if (name.empty()) return nullptr;
  const std::string path = GetLoadPath(name);
  // With manifests in use, an unlisted name gives an empty path and ends here. Without them the
  // name itself comes back as the path, and a missing asset shows only after the load.
  if (path.empty()) return nullptr;
  const Ptr<Object> asset = ResourceFacade::GetInstance().LoadAssetSync(type, path);
  if (!asset) platform::Log::Info("Can not find Asset : " + std::string(name));
  return asset;
}

void ResourceManager::UnloadAsset(const Ptr<Object>& asset) { ResourceFacade::GetInstance().ReleaseAsset(asset); }

void ResourceManager::UnloadAsset(const Ptr<AssetOperation>& operation) {
  ResourceFacade::GetInstance().Release(operation);
}

Ref<platform::Node> ResourceManager::Instantiate(std::string_view name, const Ref<platform::Node>& parent) {
  const std::string path = GetLoadPath(name);
  if (path.empty()) return nullptr;
  // Goes straight to the instantiate provider, since the facade's own Instantiate takes no parent.
  return ResourceFacade::GetInstance().Impl().instantiateProvider.Instantiate(path, parent)->gameObject;
}

Ptr<InstantiateOperation> ResourceManager::InstantiateAsync(std::string_view name,
                                                            const InstantiateCallback& callback) {
  return ResourceFacade::GetInstance().Instantiate(name, callback);
}

void ResourceManager::DestoryGameObject(const Ref<platform::Node>& node) {
  ResourceFacade::GetInstance().Release(node);
}

void ResourceManager::DestoryGameObject(const Ptr<InstantiateOperation>& operation) {
  ResourceFacade::GetInstance().Release(operation);
}

Ptr<platform::Picture> ResourceManager::LoadSpriteImage(std::string_view atlasName, std::string_view spriteName) {
  if (const Ptr<platform::Atlas>* cached = spriteAtlasDic.Find(atlasName)) return (*cached)->GetPicture(spriteName);
  const Ptr<platform::Atlas> atlas = LoadAssets<platform::Atlas>(atlasName);
  // A failed load is not stored, so the next request for this atlas tries again. Once stored, an
  // atlas stays in the map, and a missing picture costs only the look-up in it.
  if (!atlas) return nullptr;
  spriteAtlasDic.Add(std::string(atlasName), atlas);
  return atlas->GetPicture(spriteName);
}

Ptr<platform::Material> ResourceManager::GetUIDesaturateMaterial() const {
  return Make<platform::Material>("Tovrel/UI/UIDesaturate");
}

}  // namespace fern
