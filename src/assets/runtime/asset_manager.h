#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/manifests.h"
#include "assets/startup/cache_strategy.h"
#include "base/ordered_map.h"
#include "core/singleton.h"

namespace fern {

// Knows where assets come from in this run and, when that is bundles, which bundle holds which.
class AssetManager : public SingletonObject<AssetManager> {
 public:
  enum class InitStatus { NotInited, Hotfix, Streaming, Resources };

  // Loose files.
  void Init();
  // Bundles from the content server, with the shipped ones behind them. Of two assets of one name the first stays.
  void Init(const std::vector<Asset>& assets, const std::vector<Bundle>& baseBundles,
            const std::vector<Bundle>& useBundles, std::string_view useBundleUrl);
  // Shipped bundles. Throws KeyError for a name that stands twice, and then changes nothing.
  void Init(const std::vector<Asset>& assets, const std::vector<Bundle>& streamingBundles);
  bool IsInited() const { return status != InitStatus::NotInited; }
  // Whether bundles are asked for and their manifests are in. Until then assets are loose files.
  bool LoadsFromBundles() const;

  // By the path's bare name. An unknown one is logged and gives null.
  const Asset* GetAsset(std::string_view path) const;
  // What a provider knows an asset by; empty for one that no manifest lists.
  std::string GetLoadPath(std::string_view path) const;
  // The bundle's current record, and whether the shipped copy is that one. Throws KeyError for an unknown bundle.
  const Bundle& GetProperBundle(std::string_view bundleName, bool& useBuildIn) const;
  // The bundles that an asset needs, its own first.
  std::vector<std::string> GetDependenceBundleRecursively(const Asset& asset) const;
  // Whether the asset's bundle has changed since the game was shipped.
  bool UseHotfix(std::string_view assetPath) const;

  // Keeps the shaders loaded. An empty list changes nothing.
  void CacheShaders(const std::vector<Ptr<Object>>& shaders);

  void ChangeUser() override {}

  std::string bundleUrl;
  CacheStrategy streamingStrategy = CacheStrategy::Streaming;  // how data files are read

 private:
  using Bundles = OrderedMap<std::string, Bundle>;

  static Bundles ByName(const std::vector<Bundle>& bundles);
  bool HasManifests() const { return status == InitStatus::Hotfix || status == InitStatus::Streaming; }

  InitStatus status = InitStatus::NotInited;
  OrderedMap<std::string, Asset> assetMap;  // by bare name in lower case, as the store compares names
  Bundles baseMap;                          // as shipped
  Bundles useMap;                           // as they are now
  std::vector<Ptr<Object>> allShaders;
};

}  // namespace fern
