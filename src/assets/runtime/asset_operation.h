#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/routine.h"

namespace fern {

class IAssetProvider;

using UObjectCallback = Action<Ptr<Object>>;

// The handle of one asset, shared and counted by all its users and owned by its provider.
class AssetOperation : public Object {
 public:
  AssetOperation(IAssetProvider& owner, std::string_view assetPath);

  // Gives the caller's reference back.
  void Dispose();

  // For providers: the load, which advances a step each frame unless somebody needs it finished now.
  void Init(Routine load);
  bool MoveNext();
  void Finish();
  bool MustFinish() const { return mustFinish; }

  // At 0 the handle goes back to its provider, which keeps it for a while.
  void IncreaseRefCount();
  void DecreaseRefCount();
  bool IsUnused() const { return refCount == 0; }
  void Clear();

  std::string path;
  Ptr<Object> asset;  // empty until loaded, and when there is no such asset
  bool isDone = false;
  // For assets from bundles.
  std::string bundleName;
  std::vector<Ptr<AssetOperation>> dependences;

 private:
  Ref<IAssetProvider> provider;
  Routine iter;
  int refCount = 0;
  bool mustFinish = false;
};

}  // namespace fern
