/*
 * Evaluates quadratic and cubic Bezier curves from their polynomial weights and tests two
 * rectangles for contact.
 */
#include "core/util/shapes.h"

#include "base/numbers.h"

namespace fern {

Vec3 Bezier::BezierPoint(Vec3 start, Vec3 control, Vec3 end, float t) {
  t = Clamp01(t);
  const float rest = 1 - t;
  return rest * rest * start + 2 * t * rest * control + t * t * end;
}

Vec3 Bezier::BezierPoint(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t) {
  t = Clamp01(t);
  const float rest = 1 - t;
  // At t = 0.5 the four weights are 0.125, 0.375, 0.375 and 0.125, which sum to 1.
  const Vec3 point =
      rest * rest * rest * start + 3 * t * rest * rest * control1 + 3 * t * t * rest * control2 + t * t * t * end;
  return {point.x, point.y, start.z};
}

bool AABBIntersect::IsIntersect(const Rect& a, const Rect& b) {
  return a.Max().x >= b.x && a.x <= b.Max().x && a.Max().y >= b.y && a.y <= b.Max().y;
}

}  // namespace fern
