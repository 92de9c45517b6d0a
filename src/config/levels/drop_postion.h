#pragma once

#include "base/geometry.h"

namespace fern {

struct LevelConfiguration;

// The disc of a level on which goods from outside the map land.
class DropPostion {
 public:
  explicit DropPostion(const LevelConfiguration& asset);

  // A new random point on each call.
  Vec3 GetDropPosition() const;

  Vec2 dropPosition;
  float dropRadius;
};

}  // namespace fern
