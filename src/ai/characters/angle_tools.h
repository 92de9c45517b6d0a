#pragma once

#include "base/geometry.h"

namespace fern {

// Which of eight ways a decoration creature faces as it walks.
struct AngleTools {
  // Clockwise degrees from `from` to `to`, from 0 up to 360.
  static float RenovationMoveAngle(Vec3 from, Vec3 to);
  // 1 for straight up from `from`, then clockwise to 8, each 45 degrees wide.
  static int RenovationMoveDirection(Vec3 from, Vec3 to);
};

}  // namespace fern
