/*
 * Turns versions into text and back. Parsing keeps just the first three numbers, so a resources
 * version or a date written by the formatters is lost on the way back.
 */
#include "assets/version/version_utility.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "core/game_constants.h"

namespace fern::VersionUtility {

std::string ConvertReaddableVersion(const VersionInfo& info, std::optional<int> resourcesVersion) {
  const std::string client = Format("{0}.{1}.{2}", info.Major, info.Minor, info.Phase);
  return resourcesVersion ? Format("{0}.{1}", client, *resourcesVersion) : client;
}

std::string GenerateFullVersion(const VersionInfo& info, std::optional<int> resourcesVersion, std::string_view date) {
  const std::string readable = ConvertReaddableVersion(info, resourcesVersion);
  return GameConstants::DEBUG_MODEL ? Format("{0}.{1}_Alpha", readable, date) : readable;
}

VersionInfo ConvertVersionInfo(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '.');
  if (parts.size() < 3) throw ParseError(Format("\"{0}\" is not a version", text));
  return {ParseInt(parts[0]), ParseInt(parts[1]), ParseInt(parts[2])};
}

}  // namespace fern::VersionUtility
