/*
 * Reads the cached version file and keeps its number if the client version in it equals the
 * running client's. A rejected or damaged file leaves both fields untouched.
 */
#include "assets/version/resources_version_controller.h"

#include "assets/manifests.h"
#include "assets/startup/read_file_task.h"
#include "assets/version/version_utility.h"
#include "core/logger.h"
#include "platform/app/log.h"

namespace fern {

bool ResourcesVersionController::TryLoadResourcesVersion(const VersionInfo& client) {
  const platform::Path file = ReadFileTask::GetLocalPath(AssetConstants::RESOURCES_VERSION_NAME);
  // No file means nothing to load, so AssertVersion can still be false after this returns true.
  if (!platform::Files::Exists(file)) return true;
  if (const OptionalText content = platform::Files::Read(file)) return ParseResourcesVersion(*content, client);
  platform::Log::Error("TryLoadResourcesVersion ReadAllText [" + file.string() + "]");
  return false;
}

bool ResourcesVersionController::ParseResourcesVersion(std::string_view content, const VersionInfo& client) {
  if (content.empty()) return false;
  try {
    ResourcesVersion record;
    ParseManifest(content, record);
    if (VersionUtility::ConvertVersionInfo(record.clientVersion) != client) return false;
    // Assigned after the last step that can reject the record, so the number and its client change
    // together.
    resourcesVersion = record.resourcesVersion;
    madeFor = client;
    return true;
  } catch (const std::exception&) {
    Logger::LogError(Logger::StrConcat("ResourcesVersion file error! [", content, "]"));
    return false;
  }
}

}  // namespace fern
