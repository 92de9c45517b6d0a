/*
 * Provides assets that live in bundles. Prepare finds the asset's record, retains its bundle and
 * sets up the loading routine, which steps the needed bundles before it loads from the store.
 * OnDestroy gives back the reference that Prepare took.
 */
#include "assets/bundles/bundled_asset_provider.h"

#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_manager.h"

namespace fern {

void BundledAssetProvider::Prepare(AssetOperation& operation, const std::type_info& type) {
  const Asset* asset = AssetManager::GetInstance().GetAsset(operation.path);
  // An unknown path leaves bundleName empty, which tells OnDestroy that there is no reference to
  // release.
  if (!asset) return;
  operation.bundleName = asset->bundleName;
  bundleProvider.RetainBundle(asset->bundleName);
  // The routine takes the Asset by value, so its copy lives on across frames, after this pointer
  // is gone.
  operation.Init(DoProvide(operation, *asset, type));
  for (const std::string& path : asset->dependences)
    operation.dependences.push_back(GetOperation(path, typeid(Object)));
}

Routine BundledAssetProvider::DoProvide(AssetOperation& operation, Asset asset, const std::type_info& type) {
  AssetLogger::LogFormat("开始从Bundle 提供Asset {0}, type {1}", operation.path, type.name());
  for (const std::string& bundleName : AssetManager::GetInstance().GetDependenceBundleRecursively(asset)) {
    // Bundles are awaited one after another, and assets that share one step the same operation.
    // MustFinish is read again on each pass, so a load that turns synchronous midway stops
    // yielding.
    const Ptr<BundleOperation> needed = bundleProvider.ProvideBundle(bundleName);
    while (needed->MoveNext(operation.MustFinish())) co_await NextFrame();
  }
  AssetLogger::LogFormat("Bundle 提供完成 给Asset {0}", asset.assetPath);
  // A dependency has no type of its own: it only holds its bundle, for the asset that needs it to load from.
  if (type == typeid(Object) || !bundleProvider.ProvideBundle(asset.bundleName)->bundle) co_return;

  AssetLogger::LogFormat("开始从AB {0}中加载Asset {1}, type : {2}", asset.bundleName, operation.path, type.name());
  co_await LoadFromStore(operation, type);
  AssetLogger::LogFormat("从AB {0}中加载Asset {1}完成, type {2}", asset.bundleName, operation.path,
                         operation.asset ? type.name() : "Unknown");
}

void BundledAssetProvider::OnDestroy(const AssetOperation& operation) {
  if (!operation.bundleName.empty()) bundleProvider.ReleaseBundle(operation.bundleName);
}

}  // namespace fern
