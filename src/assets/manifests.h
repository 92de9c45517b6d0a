#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The files through which the content build tells the game what there is. See docs/updates.md.
namespace fern {

namespace AssetConstants {

inline constexpr char HOT_FIX_CONFIG_NAME[] = "hot_fix_config.json";
inline constexpr char BUNDLE_SUMMARY_NAME[] = "bundle_summary.json";
inline constexpr char RESOURCES_VERSION_NAME[] = "resources_version.json";
inline constexpr char BASE_BUNDLE_SUMMARY_NAME[] = "base_bundle_summary.json";
inline constexpr char ASSET_SUMMARY_NAME[] = "asset_summary.json";
inline constexpr char HOTFIX_NAME_FORMAT[] = "hotfix_";
inline constexpr char SHASER_BUNDLE_NAME[] = "all_shaders";
inline constexpr char STREAMMING_SUMMARY_NAME[] = "streamming_files_summary.json";
inline constexpr char ASSET_BUNDLE_PATH[] = "AssetBundles";
inline constexpr char STREAMMING_EXPORT_PATH[] = "CdnExport/StreammingFiles";
inline constexpr char ASSET_EXPORT_BUNDLE_PATH[] = "CdnExport/AssetBundles";

}  // namespace AssetConstants

// One loadable asset.
struct Asset {
  std::string assetPath;
  std::string bundleName;
  std::vector<std::string> dependences;  // paths of the assets that it needs
};

// One bundle file.
struct Bundle {
  bool operator==(const Bundle&) const = default;

  std::string bundleName;
  uint32_t crc = 0;
  std::string hash;  // 32 hexadecimal digits
};

// One data file, such as a table.
struct RawAsset {
  std::string name;
  std::string hash;       // its MD5
  std::string directory;  // in the shipped data
};

// The number of a set of hot-updated data.
struct ResourcesVersion {
  std::string clientVersion;  // which it was made for
  int resourcesVersion = 0;
};

// These throw for a text of the wrong form, and for a file name that could lead out of its folder.
void ParseManifest(std::string_view json, std::vector<Asset>& assets);
void ParseManifest(std::string_view json, std::vector<Bundle>& bundles);
void ParseManifest(std::string_view json, std::vector<RawAsset>& files);
void ParseManifest(std::string_view json, ResourcesVersion& version);

std::string WriteManifest(const std::vector<Asset>& assets);
std::string WriteManifest(const std::vector<Bundle>& bundles);
std::string WriteManifest(const std::vector<RawAsset>& files);
std::string WriteManifest(const ResourcesVersion& version);

// The entries of the current list that the earlier one lacks or has in another form, in order.
std::vector<Bundle> ChangedBundles(const std::vector<Bundle>& shipped, const std::vector<Bundle>& current);
std::vector<RawAsset> ChangedFiles(const std::vector<RawAsset>& local, const std::vector<RawAsset>& current);

}  // namespace fern
