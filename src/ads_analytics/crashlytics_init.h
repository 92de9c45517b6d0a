#pragma once

#include <string_view>

namespace fern {

// What goes with a crash report.
class CrashlyticsInit {
 public:
  static void Log(std::string_view text);
  static void SetUser(std::string_view userId);
};

}  // namespace fern
