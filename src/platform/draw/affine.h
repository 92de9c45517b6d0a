#pragma once

#include <glm/mat4x4.hpp>

#include "base/geometry.h"

namespace fern::platform {

// A flat transform: where the two axes and the origin go.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  // What a 3D transform does to the x-y plane, seen from the front.
  static Affine FromMatrix(const glm::mat4& matrix);
  // Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  Vec2 Apply(Vec2 point) const {
    return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
  }
  // The smallest upright rectangle round the transformed one.
  Rect Apply(const Rect& rect) const;
  // The right-hand transform is applied first.
  Affine operator*(const Affine& inner) const;
  // A transform that flattens the plane has no inverse, and gives one that maps everything to the origin.
  Affine Inverse() const;
  // The length of the longer axis.
  float Scale() const;
};

// The smallest rectangle round both.
Rect Union(const Rect& a, const Rect& b);
// What the two share; of no size when they lie apart.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace fern::platform
