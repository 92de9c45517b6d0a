#pragma once

#include <string_view>
#include <typeinfo>

#include "assets/runtime/asset_operation.h"
#include "assets/runtime/instantiate_operation.h"
#include "base/delegate.h"
#include "core/singleton.h"

namespace fern {

class ResourceFacadeImpl;

// The entry of the asset runtime, which takes names as they are. Most code wants ResourceManager.
class ResourceFacade : public SingletonObject<ResourceFacade> {
 public:
  ResourceFacade();

  // Once a frame: loads advance, callbacks run and unused assets go.
  void Update();

  // The callback runs in a later frame, if there is such an asset, even when the handle has been disposed by then.
  template <class T>
  Ptr<AssetOperation> LoadAsset(std::string_view name, const Action<Ptr<T>>& callback) {
    const auto typed = [callback](const Ptr<Object>& asset) { callback(asset.As<T>()); };
    return LoadAsset(typeid(T), name, UObjectCallback::Unowned(typed));
  }
  // An exception is logged and gives an empty handle.
  template <class T>
  Ptr<T> LoadAssetSync(std::string_view name) {
    return LoadAssetSync(typeid(T), name).template As<T>();
  }
  Ptr<Object> LoadAssetSync(const std::type_info& type, std::string_view name);

  Ptr<InstantiateOperation> Instantiate(std::string_view name, const InstantiateCallback& callback);
  Ref<platform::Node> Instantiate(std::string_view name);

  void Release(const Ptr<AssetOperation>& operation);
  void ReleaseAsset(const Ptr<Object>& asset);
  void Release(const Ptr<InstantiateOperation>& operation);
  void Release(const Ref<platform::Node>& instance);

  ResourceFacadeImpl& Impl() const { return *impl; }
  void ChangeUser() override {}

 private:
  Ptr<AssetOperation> LoadAsset(const std::type_info& type, std::string_view name, const UObjectCallback& callback);

  Ptr<ResourceFacadeImpl> impl;
};

}  // namespace fern
