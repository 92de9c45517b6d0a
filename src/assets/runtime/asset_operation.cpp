/*
 * Steps one asset's load and counts its users. The provider calls MoveNext over time, or Finish
 * runs the remaining steps at once, and the last DecreaseRefCount hands the operation back to the
 * provider.
 */
#include "assets/runtime/asset_operation.h"

#include <utility>

#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_provider.h"
#include "assets/runtime/asset_utils.h"

namespace fern {

AssetOperation::AssetOperation(IAssetProvider& owner, std::string_view assetPath) : path(assetPath), provider(&owner) {}

void AssetOperation::Dispose() { AssetUtils::ReleaseGraph(*this); }

void AssetOperation::Init(Routine load) { iter = std::move(load); }

bool AssetOperation::MoveNext() {
  if (isDone) return false;
  // Done until the step says otherwise, so that a load that throws is not waited for.
  isDone = true;
  isDone = !iter.Step();
  if (isDone) iter = {};
  return !isDone;
}

void AssetOperation::Finish() {
  // Set before the first step, so that the load sees it through MustFinish and stops waiting for
  // frames.
  mustFinish = true;
  while (MoveNext()) continue;
}

void AssetOperation::IncreaseRefCount() {
  ++refCount;
  AssetLogger::LogFormat("增加Asset {0} 的引用计数为{1}", path, refCount);
}

void AssetOperation::DecreaseRefCount() {
  if (IsUnused()) return;
  --refCount;
  AssetLogger::LogFormat("减少Asset {0} 的引用计数为{1}", path, refCount);
  // Clear drops the provider, so a reference given back after that only lowers the count.
  if (IsUnused() && provider) provider->Release(*this);
}

void AssetOperation::Clear() {
  dependences.clear();
  asset = nullptr;
  path.clear();
  iter = {};
  isDone = true;
  provider = nullptr;
}

}  // namespace fern
