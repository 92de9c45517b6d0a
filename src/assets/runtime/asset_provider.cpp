/*
 * Keeps one shared handle for each type and path and drives its load. Provide finds or makes the
 * handle and takes references through Retain; Update steps the running loads, then destroys the
 * handles that the cache strategy gives up. A handle without users waits in that strategy, where a
 * new request can still pick it up.
 */
#include "assets/runtime/asset_provider.h"

#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_utils.h"
#include "platform/assets/asset_store.h"

namespace fern {

Ptr<AssetOperation> AssetProvider::Provide(std::string_view path, bool sync, const std::type_info& type) {
  AssetLogger::LogFormat("需要提供一个Asset {0}, type {1}", path, type.name());
  const Ptr<AssetOperation> root = GetOperation(path, type);
  AssetUtils::ExecudeScrupleCycle(*root, {this, &AssetProvider::Retain});
  if (sync) root->Finish();
  return root;
}

Ptr<AssetOperation> AssetProvider::GetOperation(std::string_view path, const std::type_info& type) {
  if (const Ptr<AssetOperation> existing = operations[type].GetOr(path)) {
    AssetLogger::LogFormat("Asset {0} 已存在，直接使用", path);
    return existing;
  }
  AssetLogger::LogFormat("Asset {0} 不存在，需要创建一个, type {1}", path, type.name());
  const Ptr<AssetOperation> operation = Make<AssetOperation>(*this, path);
  operations[type].Add(operation->path, operation);
  loading.push_back(operation);
  // A new handle has no users yet, so it enters as unused; the first Retain cancels that and
  // raises the count from 0 to 1.
  stratege.Enter(*operation);
  Prepare(*operation, type);
  return operation;
}

void AssetProvider::Retain(AssetOperation& operation) {
  if (operation.IsUnused()) stratege.Cancel(operation);
  operation.IncreaseRefCount();
}

Routine AssetProvider::LoadFromStore(AssetOperation& operation, const std::type_info& type) {
  const std::string name(AssetUtils::BareName(operation.path));
  Ptr<platform::AssetRequest> request;
  // When the load must finish from the start, no request is made; the checks of MustFinish in the
  // loop and of `request` below keep the null from being used.
  if (!operation.MustFinish()) request = platform::AssetStore::LoadAsync(type, name);
  while (!operation.MustFinish() && !request->IsDone()) co_await NextFrame();
  // A finished request gives its asset. If Finish was called while the request was still running,
  // the asset is loaded directly instead of waiting.
  operation.asset = request && request->IsDone() ? request->Asset<Object>() : platform::AssetStore::Load(type, name);
}

Ptr<AssetOperation> AssetProvider::GetAO(const Ptr<Object>& asset) const {
  // Handles that are still loading hold a null asset too, so a null would match one of them.
  if (!asset) return nullptr;
  for (const auto& [type, ofType] : operations) {
    for (const auto& [path, operation] : ofType) {
      if (operation->asset == asset) return operation;
    }
  }
  return nullptr;
}

void AssetProvider::Update() {
  // Walks a copy, since a step may ask for another asset and so add to `loading`.
  for (const Ptr<AssetOperation>& operation : std::vector(loading)) {
    // A load that throws has already been marked done by MoveNext, so the erase below drops it and
    // the other loads go on.
    platform::Guarded(operation->path, [&] { operation->MoveNext(); });
  }
  std::erase_if(loading, [](const Ptr<AssetOperation>& operation) { return operation->isDone; });

  stratege.Update();
  for (const Ptr<AssetOperation>& operation : stratege.ExtractAligible()) Destroy(*operation);
}

void AssetProvider::Destroy(AssetOperation& operation) {
  AssetLogger::LogFormat("开始卸载 Asset {0}", operation.path);
  OnDestroy(operation);
  for (auto& [type, ofType] : operations) {
    // Another type may have its own handle under the same path, so the entry goes only if it is
    // this handle. Clear comes last because it empties the path needed here.
    if (ofType.GetOr(operation.path) == &operation) ofType.Remove(operation.path);
  }
  operation.Clear();
}

}  // namespace fern
