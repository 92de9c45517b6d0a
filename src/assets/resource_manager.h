#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "assets/resource_facade.h"
#include "base/ordered_map.h"

namespace fern {

namespace platform {
class Atlas;
class Material;
class Picture;
}  // namespace platform

// The game's way to assets, by bare name. A template is the asset platform::Node.
class ResourceManager : public SingletonObject<ResourceManager> {
 public:
  // Empty when there is no such asset. What is loaded this way stays loaded.
  template <class T>
  Ptr<T> LoadAssets(std::string_view name) {
    return LoadAssets(typeid(T), name).template As<T>();
  }
  // Calls back in a later frame, and only if there is such an asset. Dispose the handle when done with it.
  template <class T>
  Ptr<AssetOperation> LoadAssetsAsync(std::string_view name, const Action<Ptr<T>>& callback) {
    const std::string path = GetLoadPath(name);
    return path.empty() ? nullptr : ResourceFacade::GetInstance().LoadAsset<T>(path, callback);
  }
  void UnloadAsset(const Ptr<Object>& asset);
  void UnloadAsset(const Ptr<AssetOperation>& operation);

  // A living copy of a template; empty when there is none.
  Ref<platform::Node> Instantiate(std::string_view name, const Ref<platform::Node>& parent = nullptr);
  Ptr<InstantiateOperation> InstantiateAsync(std::string_view name, const InstantiateCallback& callback);
  // Destroys a node, and gives back the template of every copy at or below it.
  void DestoryGameObject(const Ref<platform::Node>& node);
  void DestoryGameObject(const Ptr<InstantiateOperation>& operation);

  // Empty when the atlas or its picture is missing.
  Ptr<platform::Picture> LoadSpriteImage(std::string_view atlasName, std::string_view spriteName);
  // A new material on each call.
  Ptr<platform::Material> GetUIDesaturateMaterial() const;

  void ChangeUser() override {}

 private:
  static std::string GetLoadPath(std::string_view name);
  Ptr<Object> LoadAssets(const std::type_info& type, std::string_view name);

  OrderedMap<std::string, Ptr<platform::Atlas>> spriteAtlasDic;
};

}  // namespace fern
