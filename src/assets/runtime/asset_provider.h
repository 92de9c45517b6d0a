#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "assets/runtime/asset_operation.h"
#include "assets/runtime/delay_asset_stratege.h"
#include "base/ordered_map.h"

namespace fern {

// Loads assets from one kind of source and owns their handles.
class IAssetProvider {
 public:
  virtual ~IAssetProvider() = default;

  // The asset's handle, with one more reference. With `sync` it is done, even if an earlier request was still waiting.
  virtual Ptr<AssetOperation> Provide(std::string_view path, bool sync, const std::type_info& type) = 0;
  // For a handle whose count has reached 0.
  virtual void Release(AssetOperation& operation) = 0;
  // The handle that loaded an asset, if any.
  virtual Ptr<AssetOperation> GetAO(const Ptr<Object>& asset) const = 0;
  // Once a frame.
  virtual void Update() = 0;
};

// What the providers share: the handles by path and type, their loads, and their delayed destruction.
class AssetProvider : public Object, public IAssetProvider {
 public:
  Ptr<AssetOperation> Provide(std::string_view path, bool sync, const std::type_info& type) override;
  void Release(AssetOperation& operation) override { stratege.Enter(operation); }
  Ptr<AssetOperation> GetAO(const Ptr<Object>& asset) const override;
  void Update() override;

 protected:
  // Makes the handle if there is none, unused and not yet stepped.
  Ptr<AssetOperation> GetOperation(std::string_view path, const std::type_info& type);
  // Fills the handle from the engine's store, in a later frame unless it must finish.
  static Routine LoadFromStore(AssetOperation& operation, const std::type_info& type);

  // Gives a new handle its load and its dependencies.
  virtual void Prepare(AssetOperation& operation, const std::type_info& type) = 0;
  virtual void OnDestroy(const AssetOperation& operation) = 0;

 private:
  using Operations = OrderedMap<std::string, Ptr<AssetOperation>>;

  void Retain(AssetOperation& operation);
  void Destroy(AssetOperation& operation);

  // Assets of two types may share a name, as a picture and its skeleton do.
  std::unordered_map<std::type_index, Operations> operations;
  std::vector<Ptr<AssetOperation>> loading;
  DelayAssetStratege stratege;
};

}  // namespace fern
