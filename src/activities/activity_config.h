#pragma once

namespace fern {

// The tables of the timed activities.
class ActivityConfig {
 public:
  static void LoadConfig();
};

}  // namespace fern
