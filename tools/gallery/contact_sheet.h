#pragma once

#include <filesystem>
#include <vector>

namespace fern {

// Puts small copies of pictures of one shape side by side, twelve to a sheet: "NAME-1.png", "NAME-2.png" and so on.
void WriteContactSheets(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& name);

}  // namespace fern
