#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fern::platform {

// Settings and small flags that outlast a run. A key holds one type; asked for another it gives the fallback. Any
// thread may call. Changes reach the disk on Save, on pause and on quit.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Writes the whole file or nothing. A failure is logged.
  static void Save();

  // Replaces what is held by the file's values. Until this is called they live in memory only. A missing file is an
  // empty one. One that is there but cannot be read gives false and an empty store that is never saved, so that the
  // values in it are not lost.
  static bool Open(const std::filesystem::path& file);
};

}  // namespace fern::platform
