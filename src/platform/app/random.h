#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace fern::platform {

// The game-wide random numbers, for the main thread. A seed gives the same series on every machine.
class Random {
 public:
  // Never gives max, unless it equals min.
  static int Range(int min, int max);
  // Can give either end.
  static float Range(float min, float max);
  // From 0 to 1, both included.
  static float Value();
  static Vec2 InsideUnitCircle();

  static void Seed(uint64_t seed);
  // For tests: the next draws land at these fractions (0 to 1) of their ranges, then the series goes on.
  static void Script(const std::vector<float>& fractions);
};

}  // namespace fern::platform
