#pragma once

#include "base/geometry.h"

namespace fern {

// Where a creature is to go, as the work that sends it there describes it.
struct MoveTargetData {
  int SpriteID = -1;  // the sprite it heads for; 0 for a free point, -1 for none
  Vec3 TargetPos{0};
  float Distance = 0;  // in cells; it has arrived once this close to the last point of its route
  float speed = 0;     // world units a second, before buffs

  // Right onto a free point.
  static MoveTargetData ToPoint(Vec3 point, float speed) { return {0, point, 0, speed}; }
};

}  // namespace fern
