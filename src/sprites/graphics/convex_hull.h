#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"

namespace fern {

// The outline that a rubber band would make round some points.
class ConvexHull {
 public:
  // Appends its corners to `hull`, anticlockwise from the leftmost, without the points that lie on an edge.
  static void GetConvexHull(std::span<const Vec2> points, std::vector<Vec2>& hull);
};

}  // namespace fern
