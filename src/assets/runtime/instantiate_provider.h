#pragma once

#include <list>
#include <string_view>
#include <unordered_map>

#include "assets/runtime/asset_operation.h"
#include "assets/runtime/instantiate_operation.h"

namespace fern {

class ProviderFactory;

// Makes copies of templates, and keeps each template loaded for as long as a copy of it lives.
class InstantiateProvider {
 public:
  explicit InstantiateProvider(const ProviderFactory& providers) : factory(providers) {}

  // The handle is done when this returns.
  Ptr<InstantiateOperation> Instantiate(std::string_view path, const Ref<platform::Node>& parent);
  // The copy is made in a later frame, at the top of the scene.
  Ptr<InstantiateOperation> InstantiateAsync(std::string_view path, const InstantiateCallback& callback);

  void Release(const Ptr<InstantiateOperation>& operation);
  // Destroys a node, whoever made it, and gives back every copy at or below it.
  void Release(platform::Node& instance);

  void Update();

 private:
  Ptr<InstantiateOperation> Request(std::string_view path, bool sync);
  Routine CloneWhenLoaded(Ptr<InstantiateOperation> operation, InstantiateCallback callback);
  void Clone(const Ptr<InstantiateOperation>& operation, const Ref<platform::Node>& parent);
  // Ends a request and gives its template back.
  void Forget(const Ptr<InstantiateOperation>& operation);
  void ReleaseCopies(const platform::Node& node);
  void ForgetDestroyedCopies();

  const ProviderFactory& factory;
  std::unordered_map<Ptr<InstantiateOperation>, Ptr<AssetOperation>> instAsetMap;  // the template of each request
  std::unordered_map<int, Ptr<InstantiateOperation>> objInstOperMap;               // by the copy's instance id
  std::list<Routine> iters;
  size_t copiesAtLastSweep = 0;
};

}  // namespace fern
