#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "assets/version/version_info.h"

// The text forms of a version.
namespace fern::VersionUtility {

// "1.5.0", or "1.5.0.7" with a resources version.
std::string ConvertReaddableVersion(const VersionInfo& info, std::optional<int> resourcesVersion = {});
// The same, which debug mode follows with the release's date and stage: "1.5.0.7.210507_Alpha".
std::string GenerateFullVersion(const VersionInfo& info, std::optional<int> resourcesVersion, std::string_view date);
// Throws ParseError unless the text begins with three integers between dots.
VersionInfo ConvertVersionInfo(std::string_view text);

}  // namespace fern::VersionUtility
