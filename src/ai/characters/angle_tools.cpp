/*
 * Turns two directions into a clockwise angle about the z axis, then into one of eight numbered
 * sectors.
 */
#include "ai/characters/angle_tools.h"

#include <algorithm>
#include <cmath>

namespace fern {

float AngleTools::RenovationMoveAngle(Vec3 from, Vec3 to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths <= 0) return 0;
  float angle = std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * 57.29578f;
  // acos gives only 0 to 180, so the cross product tells the side. From (0,1,0) to (-1,0,0) its z
  // is 1, and 90 becomes -90, then 270.
  if (glm::cross(from, to).z > 0) angle = -angle;
  if (angle < 0) angle += 360;
  // A tiny negative angle plus 360 can round to exactly 360, which would make a ninth direction.
  return angle >= 360 ? 0 : angle;
}

int AngleTools::RenovationMoveDirection(Vec3 from, Vec3 to) {
  // 90 degrees gives 90 / 45 = 2, plus 1, so direction 3.
  return static_cast<int>(std::floor(RenovationMoveAngle(from, to) / 45)) + 1;
}

}  // namespace fern
