#pragma once

#include "base/geometry.h"

namespace fern {

// The facings, numbered like the SPRITE_DIRECTION_ constants.
enum class D_8 { Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

// Between a vector and the nearest of eight, four or two facings.
class Direction8 {
 public:
  // Up when no facing points that way at all.
  static D_8 GetDirection8(Vec2 dir);
  static D_8 GetDirection4(Vec2 dir);
  static D_8 GetDirection2(Vec2 dir);

  // Zero for a facing outside the set.
  static Vec2 GetDirection8(D_8 d);
  static Vec2 GetDirection4(D_8 d);
  static Vec2 GetDirection2(D_8 d);
};

}  // namespace fern
