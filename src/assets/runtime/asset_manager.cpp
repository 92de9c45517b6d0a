/*
 * Answers where an asset or bundle comes from, using maps that one of the Init overloads fills.
 * Assets are filed and looked up under the same lower-case bare name, so folders and letter case
 * make no difference. The bundle maps hold the shipped and the current records, and comparing
 * their hashes tells which copy serves. Until manifests are in, paths pass through unchanged.
 */
#include "assets/runtime/asset_manager.h"

#include <utility>

#include "assets/asset_settings.h"
#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_utils.h"
#include "base/errors.h"
#include "base/lists.h"
#include "base/ordered_set.h"

namespace fern {

namespace {

std::string_view NameOf(std::string_view path) {
  const std::string_view name = AssetUtils::BareName(path);
  if (name.empty()) AssetLogger::LogErrorFormat("Error Path {0}", path);
  // A path without a bare name stands for itself, so it still gets a key.
  return name.empty() ? path : name;
}

std::string KeyOf(std::string_view path) { return ToLower(NameOf(path)); }

}  // namespace

void AssetManager::Init() { status = InitStatus::Resources; }

void AssetManager::Init(const std::vector<Asset>& assets, const std::vector<Bundle>& baseBundles,
                        const std::vector<Bundle>& useBundles, std::string_view useBundleUrl) {
  baseMap = ByName(baseBundles);
  useMap = ByName(useBundles);
  bundleUrl = useBundleUrl;
  status = InitStatus::Hotfix;

  assetMap.Clear();
  std::string duplicates;
  for (const Asset& asset : assets) {
    // Clashing names are gathered and logged together after the loop, so one clash does not stop
    // the rest from being listed.
    if (!assetMap.TryAdd(KeyOf(asset.assetPath), asset)) duplicates += Format("{0}\n", NameOf(asset.assetPath));
  }
  if (!duplicates.empty()) AssetLogger::LogErrorFormat("duplicate : {0}", duplicates);
}

void AssetManager::Init(const std::vector<Asset>& assets, const std::vector<Bundle>& streamingBundles) {
  // Filled apart from the member, because Add throws on a repeated name. The members change only
  // once both this list and the bundle map below are complete.
  OrderedMap<std::string, Asset> listed;
  for (const Asset& asset : assets) listed.Add(KeyOf(asset.assetPath), asset);
  // Shipped and current records are the same here, so GetProperBundle reports the shipped copy for
  // every bundle it finds.
  baseMap = useMap = ByName(streamingBundles);
  assetMap = std::move(listed);
  status = InitStatus::Streaming;
}

AssetManager::Bundles AssetManager::ByName(const std::vector<Bundle>& bundles) {
  Bundles map;
  for (const Bundle& bundle : bundles) map.Add(bundle.bundleName, bundle);
  return map;
}

bool AssetManager::LoadsFromBundles() const { return HasManifests() && AssetSettings::Current().USE_STREAMING_BUNDLE; }

const Asset* AssetManager::GetAsset(std::string_view path) const {
  const Asset* asset = assetMap.Find(KeyOf(path));
  if (!asset) platform::Log::Error(Format("can not find asset for path : {0}", NameOf(path)));
  return asset;
}

std::string AssetManager::GetLoadPath(std::string_view path) const {
  if (!HasManifests()) return std::string(path);
  const Asset* asset = GetAsset(path);
  return asset ? asset->assetPath : "";
}

const Bundle& AssetManager::GetProperBundle(std::string_view bundleName, bool& useBuildIn) const {
  const Bundle* current = HasManifests() ? useMap.Find(bundleName) : nullptr;
  if (!current) throw KeyError(Format("Can not find Bundle Data of {0}", bundleName));
  const Bundle* shipped = baseMap.Find(bundleName);
  // A shipped hash "a1" against a current "b2" gives false, and so does a bundle that was never
  // shipped; only equal hashes give true.
  useBuildIn = shipped && shipped->hash == current->hash;
  return *current;
}

std::vector<std::string> AssetManager::GetDependenceBundleRecursively(const Asset& asset) const {
  OrderedSet<std::string> bundles;
  std::vector<const Asset*> queue = {&asset};
  for (size_t next = 0; next < queue.size(); ++next) {
    const Asset& visited = *queue[next];
    bundles.Add(visited.bundleName);
    for (const std::string& path : visited.dependences) {
      const Asset* dependency = GetAsset(path);
      // Each record is queued once, so circular dependences end: an asset in bundle A that needs
      // one in B, which needs the first again, gives A and B. Unlisted dependences are logged by
      // GetAsset and passed over.
      if (dependency && !Contains(queue, dependency)) queue.push_back(dependency);
    }
  }
  return bundles.Items();
}

bool AssetManager::UseHotfix(std::string_view assetPath) const {
  const Asset* asset = status == InitStatus::Hotfix ? GetAsset(assetPath) : nullptr;
  // Stays true outside the Hotfix state and for unlisted assets, so both answer that no changed
  // bundle is used. A listed asset whose bundle is unknown throws from GetProperBundle.
  bool useBuildIn = true;
  if (asset) GetProperBundle(asset->bundleName, useBuildIn);
  return !useBuildIn;
}

void AssetManager::CacheShaders(const std::vector<Ptr<Object>>& shaders) {
  if (!shaders.empty()) allShaders = shaders;
}

}  // namespace fern
