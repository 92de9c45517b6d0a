#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files. Nothing here throws: a failure is logged, and a missing file reads as empty.
namespace fern::FileReadWrite {

// Makes the file's folder if need be.
bool Write(const std::filesystem::path& path, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& path);
// As UTF-8. A byte-order mark names the file's encoding and is left out.
std::string Read(const std::filesystem::path& path);

}  // namespace fern::FileReadWrite
