#pragma once

#include "platform/input/collider.h"

namespace fern::platform {

// An upright shape with round ends, one unit wide and two high, centred on its offset.
class CapsuleCollider : public Collider {
 private:
  Rect ShapeBounds() const override;
  bool ShapeContains(Vec2 point) const override;
};

}  // namespace fern::platform
