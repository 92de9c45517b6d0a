/*
 * Tests a point against an upright capsule by its distance from a short middle segment.
 */
#include "platform/input/capsule_collider.h"

#include "base/numbers.h"

namespace fern::platform {

namespace {

constexpr float kRadius = 0.5f;
constexpr float kHalfHeight = 1;

}  // namespace

Rect CapsuleCollider::ShapeBounds() const {
  return Rect::FromCorners({-kRadius, -kHalfHeight}, {kRadius, kHalfHeight});
}

bool CapsuleCollider::ShapeContains(Vec2 point) const {
  // The segment runs from -0.5 to 0.5, so (0, 0.9) is measured from (0, 0.5).
  const Vec2 onAxis(0, Clamp(point.y, kRadius - kHalfHeight, kHalfHeight - kRadius));
  return SqrLength(point - onAxis) <= kRadius * kRadius;
}

}  // namespace fern::platform
