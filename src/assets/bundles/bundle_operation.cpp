/*
 * Loads one bundle as a routine that MoveNext steps: it asks the manager which version to use,
 * downloads that if it is not the built-in one, and mounts what it could open. Unload reverses
 * this and drops the routine.
 */
#include "assets/bundles/bundle_operation.h"

#include "assets/bundles/bundle_request.h"
#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_manager.h"
#include "platform/assets/asset_store.h"

namespace fern {

namespace {

Ptr<platform::Bundle> Open(const platform::Path& file) {
  Ptr<platform::Bundle> bundle;
  platform::Guarded(file.string(), [&] { bundle = platform::Bundle::OpenZip(file); });
  return bundle;
}

}  // namespace

BundleOperation::BundleOperation(std::string_view name) : bundleName(name), iter(DoProvideBundle()) {}

bool BundleOperation::MoveNext(bool sync) {
  // Once a caller has asked for a synchronous finish it holds for all later steps. The waiting
  // loop then polls with true, which always ends the download, so the routine does not yield there
  // again.
  mustFinish |= sync;
  return iter.Step();
}

Routine BundleOperation::DoProvideBundle() {
  const AssetManager& manager = AssetManager::GetInstance();
  bool useBuildIn = true;
  const Bundle record = manager.GetProperBundle(bundleName, useBuildIn);
  if (!useBuildIn) {
    BundleRequest request(manager.bundleUrl, record);
    while (!request.Poll(mustFinish)) co_await NextFrame();
    AssetLogger::LogFormat("下载AB完成, url : {0}", request.Url());
    if (request.Error().empty()) bundle = Open(request.File());
    if (!bundle) AssetLogger::LogFormat("下载AB失败, url : {0}，使用BuildIn", request.Url());
  }
  // Reached for a built-in bundle and equally after a download that failed or would not open, so
  // the shipped copy is the last resort.
  if (!bundle) bundle = Open(platform::Files::ContentFolder() / AssetConstants::ASSET_BUNDLE_PATH / bundleName);
  if (bundle) platform::AssetStore::Mount(bundle);
  AssetLogger::LogFormat("加载AB：{0} 完成，为空: {1}", bundleName, !bundle);
}

void BundleOperation::Unload() {
  AssetLogger::LogFormat("开始卸载AB ： {0}", bundleName);
  if (bundle) platform::AssetStore::Unmount(bundle);
  bundle = nullptr;
  iter = {};
}

}  // namespace fern
