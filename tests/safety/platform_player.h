#pragma once

#include <filesystem>
#include <string_view>

namespace fern {

class Playtest;

// A player who signs in with a platform in a run of its own, so that the archive in the folder is synchronised with the
// cloud as well. The test fails where the archive does not synchronise.
void SignUpWithAPlatform(const std::filesystem::path& folder);

}  // namespace fern
