#pragma once

#include <atomic>
#include <string_view>

namespace fern {

// The storage's own log, silent unless InitSDK switched it on. Any thread may write.
class NVSLogger {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  static inline std::atomic<bool> isDebug = false;
};

}  // namespace fern
