/*
 * Loads the client's release list from a JSON asset once, in the constructor, and answers lookups
 * by version or by position. The list keeps the order of the file, and a map from version text to
 * position is built beside it, so "later" means a higher index.
 */
#include "assets/version/version_history_controller.h"

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "core/logger.h"
#include "platform/assets/asset_store.h"

namespace fern {

namespace {

constexpr char kHistoryFile[] = "AndroidVersionHistory.json";

std::vector<VersionHistoryInfo> ReadHistory() {
  std::vector<VersionHistoryInfo> versions;
  const std::optional<platform::AssetFile> file = platform::AssetStore::ReadFile(kHistoryFile);
  // A missing file gives an empty history, whereas a malformed one throws ParseError.
  if (!file) return versions;
  try {
    const nlohmann::json history = nlohmann::json::parse(file->bytes);
    for (const nlohmann::json& entry : history.at("versions")) {
      // An entry must have a version; without a date it gets an empty one.
      versions.push_back({entry.at("version").get<std::string>(), entry.value("date", "")});
    }
  } catch (const nlohmann::json::exception& error) {
    throw ParseError(Format("{0} is damaged: {1}", kHistoryFile, error.what()));
  }
  return versions;
}

}  // namespace

VersionHistoryController::VersionHistoryController() : versions(ReadHistory()) {
  if (!Enable()) Logger::LogError("!VersionHistory is null!");
  for (int index = 0; index < VersionTotal(); ++index) {
    if (dicVersions.TryAdd(versions[index].version, index)) continue;
    Logger::LogError("!VersionHistoryError!");
    break;
  }
}

int VersionHistoryController::GetVersionIndex(std::string_view version) const {
  if (const int* index = dicVersions.Find(version)) return *index;
  Logger::LogError(Logger::StrConcat("历史版本中并没有[", version, "]"));
  return 0;
}

const VersionHistoryInfo& VersionHistoryController::GetVersionHistoryInfo(int index) const {
  if (index >= 0 && index < VersionTotal()) return versions[index];
  Logger::LogError("!GetVersionHistoryInfoError!");
  throw KeyError(Format("{0} has no release number {1}", kHistoryFile, index));
}

std::vector<std::string> VersionHistoryController::GetVersions(std::string_view version) const {
  const int known = GetVersionIndex(version);
  std::vector<std::string> later;
  // Index 0 stands both for the oldest release and for an unknown version, so Contains tells them
  // apart. With three releases, the oldest yields the two after it and an unknown version yields
  // all three.
  for (int index = dicVersions.Contains(version) ? known + 1 : known; index < VersionTotal(); ++index) {
    later.push_back(versions[index].version);
  }
  return later;
}

}  // namespace fern
