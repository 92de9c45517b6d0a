/*
 * Converts lists of content records between JSON text and structs, and compares two such lists to
 * find what has to be fetched. ParseManifest and WriteManifest name only the target type;
 * nlohmann::json then finds the from_json and to_json overloads here by argument-dependent lookup
 * and applies them to each array element. File names and hashes are checked during that
 * conversion, so one bad entry makes the whole parse throw.
 */
#include "assets/manifests.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/ordered_map.h"
#include "core/util/json_member.h"

namespace fern {

using Json = nlohmann::ordered_json;

namespace {

// Names come from the content server and become names of files on the device.
std::string FileName(const Json& value) {
  const std::string name = value.get<std::string>();
  // The length 4 is explicit because the last character of the set is a NUL, where a view made
  // from the plain literal would end.
  const bool leadsElsewhere =
      name.find_first_of(std::string_view("/\\:\0", 4)) != name.npos || ContainsText(name, "..");
  if (name.empty() || name == "." || leadsElsewhere) throw ParseError(Format("\"{0}\" is not a plain file name", name));
  return name;
}

std::string Digest(const Json& value) {
  constexpr size_t kDigits = 32;
  const std::string digest = value.get<std::string>();
  // Both cases pass and the text is kept as it came, so hashes that differ in case alone count as
  // different when lists are compared.
  if (digest.size() != kDigits || digest.find_first_not_of("0123456789abcdefABCDEF") != digest.npos) {
    throw ParseError(Format("\"{0}\" is not a hash", digest));
  }
  return digest;
}

}  // namespace

void from_json(const Json& json, Asset& asset) {
  json.at("assetPath").get_to(asset.assetPath);
  asset.bundleName = FileName(json.at("bundleName"));
  // A missing key and an explicit null are treated alike: the asset's list is left as it was.
  if (const Json needed = json.value("dependences", Json()); !needed.is_null()) needed.get_to(asset.dependences);
}

void from_json(const Json& json, Bundle& bundle) {
  bundle = {FileName(json.at("bundleName")), JsonGet<uint32_t>(json.at("crc")), Digest(json.at("hash"))};
}

void from_json(const Json& json, RawAsset& file) {
  file.name = FileName(json.at("name"));
  // A list cannot hold its own hash, and is never fetched as one of its files.
  if (file.name != AssetConstants::STREAMMING_SUMMARY_NAME) file.hash = Digest(json.at("hash"));
  // Optional: a missing, null or non-text value leaves the directory unchanged instead of
  // throwing.
  if (const Json folder = json.value("directory", Json()); folder.is_string()) folder.get_to(file.directory);
}

void to_json(Json& json, const Asset& asset) {
  json = {{"assetPath", asset.assetPath}, {"bundleName", asset.bundleName}, {"dependences", asset.dependences}};
}

void to_json(Json& json, const Bundle& bundle) {
  json = {{"bundleName", bundle.bundleName}, {"crc", bundle.crc}, {"hash", bundle.hash}};
}

void to_json(Json& json, const RawAsset& file) {
  json = {{"name", file.name}, {"hash", file.hash}, {"directory", file.directory}};
}

void ParseManifest(std::string_view json, std::vector<Asset>& assets) { ParseReply<Json>(json).get_to(assets); }
void ParseManifest(std::string_view json, std::vector<Bundle>& bundles) { ParseReply<Json>(json).get_to(bundles); }
void ParseManifest(std::string_view json, std::vector<RawAsset>& files) { ParseReply<Json>(json).get_to(files); }

void ParseManifest(std::string_view json, ResourcesVersion& version) {
  const Json record = ParseReply<Json>(json);
  version = {record.at("clientVersion").get<std::string>(), JsonMember(record, "resourcesVersion", 0)};
}

std::string WriteManifest(const std::vector<Asset>& assets) { return Json(assets).dump(1); }
std::string WriteManifest(const std::vector<Bundle>& bundles) { return Json(bundles).dump(1); }
std::string WriteManifest(const std::vector<RawAsset>& files) { return Json(files).dump(1); }

std::string WriteManifest(const ResourcesVersion& version) {
  return Json{{"clientVersion", version.clientVersion}, {"resourcesVersion", version.resourcesVersion}}.dump(1);
}

std::vector<Bundle> ChangedBundles(const std::vector<Bundle>& shipped, const std::vector<Bundle>& current) {
  std::vector<Bundle> changed = current;
  // Compares name, crc and hash together, so a bundle with the same name and a new crc stays in
  // the result. Bundles found only in the shipped list are not reported.
  std::erase_if(changed, [&](const Bundle& bundle) { return Contains(shipped, bundle); });
  return changed;
}

std::vector<RawAsset> ChangedFiles(const std::vector<RawAsset>& local, const std::vector<RawAsset>& current) {
  // Starts from everything on offer and strikes out what the device already has. With current a=1,
  // b=2 and local a=1, b=3, the entry a goes and b=2 remains. A local file that is no longer on
  // offer is passed over, and a changed directory alone does not count as a change.
  OrderedMap<std::string, RawAsset> changed;
  for (const RawAsset& file : current) changed.Set(file.name, file);
  for (const RawAsset& file : local) {
    const RawAsset* offered = changed.Find(file.name);
    if (offered && offered->hash == file.hash) changed.Remove(file.name);
  }
  changed.Remove(AssetConstants::STREAMMING_SUMMARY_NAME);
  return changed.Values();
}

}  // namespace fern
