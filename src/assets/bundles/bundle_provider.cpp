/*
 * Shares one operation per bundle name and counts its references. Asking for a bundle creates the
 * entry if needed, and the last release unloads and forgets it.
 */
#include "assets/bundles/bundle_provider.h"

#include "assets/runtime/asset_logger.h"

namespace fern {

Ptr<BundleOperation> BundleProvider::ProvideBundle(std::string_view bundleName) {
  if (const Ptr<BundleOperation> existing = bundleOprationMap.GetOr(bundleName)) {
    AssetLogger::LogFormat("Bundle {0} 已存在，直接使用", bundleName);
    return existing;
  }
  AssetLogger::LogFormat("Bundle {0} 不存在，创建一个", bundleName);
  return bundleOprationMap.Add(std::string(bundleName), Make<BundleOperation>(bundleName));
}

void BundleProvider::RetainBundle(std::string_view bundleName) {
  const int count = ++ProvideBundle(bundleName)->refCount;
  AssetLogger::LogFormat("增加Bundle {0}的refCount为：{1}", bundleName, count);
}

void BundleProvider::ReleaseBundle(std::string_view bundleName) {
  const Ptr<BundleOperation> operation = bundleOprationMap.At(bundleName);
  const int count = --operation->refCount;
  AssetLogger::LogFormat("减少Bundle {0}的refCount为：{1}", bundleName, count);
  // With two references the first release leaves 1 and returns; the second reaches 0 and unloads.
  // Removing the entry makes a later request start with a fresh operation.
  if (count > 0) return;
  operation->Unload();
  bundleOprationMap.Remove(bundleName);
}

}  // namespace fern
