#pragma once

#include <vector>

#include "base/geometry.h"
#include "map/search/a_star.h"

namespace fern {

// Finds the way that a creature walks: along the grid lines, so that it passes between the articles.
class RouteSearch {
 public:
  // World points in order. A w of 1 means: jump from here to the next.
  std::vector<Vec4> Search(Vec3 start, Vec3 end, const MapLogic& logic);

 private:
  // In fractional cells, with the jump in z.
  std::vector<Vec3> GetRoute(Vec2 start, Vec2 end, const MapLogic& logic);

  AStar aStar;
};

}  // namespace fern
