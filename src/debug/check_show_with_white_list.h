#pragma once

namespace fern {

// Knows whether the player is one of the listed testers.
class CheckShowWithWhiteList {
 public:
  static void CheckInit();
};

}  // namespace fern
