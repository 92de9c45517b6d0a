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

  // What opening the file found.
  enum class Opened {
    Read,        // the file, whole; or no file, as on a first start
    Restored,    // the file was damaged, so its last good copy was read in its place
    Damaged,     // neither was whole: their whole lines are held, and the damaged file is kept beside as ".damaged"
    Unreadable,  // the file is there but cannot be read, nor its copy: it is never saved over in this run
  };
  // A value that this gives false for makes a file as damaged as a garbled line does.
  using Check = bool (*)(std::string_view key, std::string_view value);

  // Replaces what is held by the file's values. Until this is called they live in memory only. Each save also keeps a
  // copy of what it wrote, as ".last" beside the file, and a file that is not whole is read from that copy.
  static Opened Open(const std::filesystem::path& file, Check check = nullptr);
  // What the last Open found.
  static Opened LastOpened();
};

}  // namespace fern::platform
