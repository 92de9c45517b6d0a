#pragma once

namespace fern {

// The tables of the season pass.
class PassConfig {
 public:
  static void LoadConfig();
};

}  // namespace fern
