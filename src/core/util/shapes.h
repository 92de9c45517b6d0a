#pragma once

#include "base/geometry.h"

namespace fern {

// Points on curves; t is clamped to the range from 0 to 1.
namespace Bezier {

Vec3 BezierPoint(Vec3 start, Vec3 control, Vec3 end, float t);
// The cubic curve is flat: it keeps the start's z.
Vec3 BezierPoint(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t);

}  // namespace Bezier

namespace AABBIntersect {

// Unlike Rect::Overlaps this counts edges that only touch.
bool IsIntersect(const Rect& a, const Rect& b);

}  // namespace AABBIntersect
}  // namespace fern
