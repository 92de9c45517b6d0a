/*
 * Puts one prefix before formatted messages and sends them to the platform log while a shared
 * switch is on.
 */
#pragma once

#include <string_view>

#include "base/format.h"
#include "platform/app/log.h"

namespace fern {

// The asset runtime's trace, which is silent unless switched on.
class AssetLogger {
 public:
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    if (showLog) platform::Log::Info(kPrefix + Format(format, args...));
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    if (showLog) platform::Log::Error(kPrefix + Format(format, args...));
  }

  // When false, the formatting is skipped too, but callers still evaluate their arguments.
  static inline bool showLog = false;

 private:
  static constexpr char kPrefix[] = "asset log : ";
};

}  // namespace fern
