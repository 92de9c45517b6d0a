/*
 * Arithmetic for flat transforms and upright rectangles. A point goes to xAxis * x + yAxis * y +
 * origin, and composition, inversion and the mapping of a rectangle all build on that formula. A
 * mapped rectangle stays upright, so after a turn it is a bounding box and may be larger than the
 * shape itself.
 */
#include "platform/draw/affine.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace fern::platform {

// glm stores columns: 0 and 1 are where the x and y axes go and 3 is the move. The z column and
// each z part are dropped.
Affine Affine::FromMatrix(const glm::mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  const float sine = std::sin(degrees * kRadiansPerDegree);
  return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

Rect Affine::Apply(const Rect& rect) const {
  // The centre maps to the centre of the bounds, and the absolute values add up the reach of both
  // sides whatever their sign: a 2 by 1 rectangle turned by 90 degrees comes out 1 by 2.
  const Vec2 center = Apply(rect.Center());
  const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
  const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
  return {center.x - width / 2, center.y - height / 2, width, height};
}

Affine Affine::operator*(const Affine& inner) const {
  // The inner axes are directions, so the outer origin must not move them; only the inner origin
  // is a point.
  const Affine linear{xAxis, yAxis, {0, 0}};
  return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), Apply(inner.origin)};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
  // The inverse's own origin is still zero here, so Apply gives the linear part alone; negated, it
  // takes `origin` back to zero.
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

float Affine::Scale() const { return std::sqrt(std::max(SqrLength(xAxis), SqrLength(yAxis))); }

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                           {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float bottom = std::max(a.y, b.y);
  // Clamped because rectangles that lie apart would get a negative size: stretches 0 to 1 and 3 to
  // 4 give left 3 and width max(0, 1 - 3) = 0.
  return {left, bottom, std::max(0.0f, std::min(a.x + a.width, b.x + b.width) - left),
          std::max(0.0f, std::min(a.y + a.height, b.y + b.height) - bottom)};
}

}  // namespace fern::platform
