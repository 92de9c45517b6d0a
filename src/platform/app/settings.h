#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/text.h"

namespace fern::platform {

// Addresses, ids and keys, from files of "name = value" lines. The standard values are in content/settings/; the file
// given with --settings is laid over them. Any thread may call.
class Settings {
 public:
  // Throws KeyError for a name that no file sets.
  static std::string Get(std::string_view name);
  static OptionalText Find(std::string_view name);
  static void Set(std::string_view name, std::string_view value);
  // Throws ParseError with the file and the line.
  static void Load(const std::filesystem::path& file);
};

}  // namespace fern::platform
