#pragma once

#include <filesystem>
#include <string_view>

namespace fern {

class Playtest;

// Plays on until the view is open, and a second more for it to settle.
void WaitForView(Playtest& game, std::string_view view);

// A player who signs in with a platform in a run of its own, so that the archive in the folder is synchronised with the
// cloud as well. The test fails where the archive does not synchronise.
void SignUpWithAPlatform(const std::filesystem::path& folder);

}  // namespace fern
