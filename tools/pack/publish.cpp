#include "pack/publish.h"

#include <map>

#include "assets/manifests.h"
#include "assets/version/game_version.h"
#include "assets/version/version_utility.h"
#include "base/crypto.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/ordered_set.h"
#include "config/config_files.h"
#include "platform/assets/bundle.h"

namespace fern::pack {
namespace {

using namespace AssetConstants;
using platform::AssetFile;
using platform::Files;
using platform::Path;

// What is read before any bundle can be, or is updated file by file.
constexpr std::string_view kLooseFolders[] = {"settings", ConfigFiles::kTableFolder, ConfigFiles::kPackedFolder,
                                              ASSET_BUNDLE_PATH};

std::string Read(const Path& file) {
  const OptionalText bytes = Files::Read(file);
  if (!bytes) throw Error(Format("{0}: cannot be read", file.string()));
  return *bytes;
}

void Write(const Path& file, std::string_view bytes) {
  if (!Files::Write(file, bytes)) throw Error(Format("{0}: cannot be written", file.string()));
}

// Sorts a data folder's assets into one bundle for each of its folders.
class BundlePlan {
 public:
  explicit BundlePlan(const Path& data) {
    const Ptr<platform::Bundle> folder = platform::Bundle::OpenFolder(data);
    for (const std::string& path : folder->Paths()) {
      const std::vector<std::string_view> parts = Split(path, '/');
      if (parts.size() == 1 || Contains(kLooseFolders, parts[0])) continue;
      Add(folder->Read(path), path.ends_with(".material") ? SHASER_BUNDLE_NAME : parts[0]);
    }
    for (const auto& [bundleName, files] : bundles) {
      for (const AssetFile& file : files) FindDependences(file);
    }
  }

  // Writes the bundles with both their lists, and gives the list of bundles.
  std::string WriteTo(const Path& folder) const {
    Files::Delete(folder);
    Files::MakeFolder(folder);
    std::vector<Bundle> records;
    for (const auto& [name, files] : bundles) {
      platform::Bundle::WriteZip(folder / name, files);
      const std::string bytes = Read(folder / name);
      records.push_back({name, Crc32(bytes), Md5Hex(bytes)});
    }
    const std::string summary = WriteManifest(records);
    Write(folder / BUNDLE_SUMMARY_NAME, summary);
    Write(folder / ASSET_SUMMARY_NAME, WriteManifest(assets.Values()));
    return summary;
  }

 private:
  // Files of one name are one asset to the manifest, so they share a bundle.
  void Add(const AssetFile& file, std::string_view bundleName) {
    const std::string key = ToLower(file.BareName());
    assets.TryAdd(key, {file.path, std::string(bundleName), {}});
    bundles[assets.At(key).bundleName].push_back(file);
  }

  // A text file needs the assets that it names. One for each bundle is enough to keep that bundle loaded.
  void FindDependences(const AssetFile& file) {
    if (file.bytes.find('\0') != std::string::npos) return;
    Asset& asset = assets.At(ToLower(file.BareName()));
    OrderedSet<std::string> covered = {asset.bundleName};
    std::string words = ToLower(file.bytes);
    std::ranges::replace_if(words, [](char unit) { return ContainsText("\"<>=,;\t\n", {&unit, 1}); }, ' ');
    for (const std::string_view word : SplitNonEmpty(words, ' ')) {
      const Asset* named = assets.Find(word);
      if (named && covered.Add(named->bundleName)) asset.dependences.push_back(named->assetPath);
    }
  }

  OrderedMap<std::string, Asset> assets;  // by bare name in lower case
  std::map<std::string, std::vector<AssetFile>> bundles;
};

}  // namespace

void ShipBundles(const Path& data) {
  const std::string summary = BundlePlan(data).WriteTo(data / ASSET_BUNDLE_PATH);
  Write(data / BUNDLE_SUMMARY_NAME, summary);
  Write(data / BASE_BUNDLE_SUMMARY_NAME, summary);
}

void ExportUpdate(const Path& data, const Path& output, int resourcesVersion) {
  BundlePlan(data).WriteTo(output / ASSET_EXPORT_BUNDLE_PATH);

  const Path folder = output / STREAMMING_EXPORT_PATH;
  const std::string summary = Read(data / STREAMMING_SUMMARY_NAME);
  std::vector<RawAsset> files;
  ParseManifest(summary, files);
  for (const RawAsset& file : files) Write(folder / file.name, Read(data / file.directory / file.name));
  Write(folder / STREAMMING_SUMMARY_NAME, summary);
  const std::string client = VersionUtility::ConvertReaddableVersion(GameVersion::kClientVersion);
  Write(folder / RESOURCES_VERSION_NAME, WriteManifest(ResourcesVersion{client, resourcesVersion}));
}

}  // namespace fern::pack
