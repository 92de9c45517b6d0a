#pragma once

#include <optional>

#include "base/geometry.h"

namespace fern {

class PlaceSight;
class TreasureProxy;

// Finds room anywhere on the open map, for things that do not care where they land: reward articles and drops placed
// on the level.
struct LevelPlaceSearch {
  // The first healthy cell where a footprint of this size is free, trying the right-hand column first and each column
  // from its lowest cell up.
  static std::optional<Cell> SearchLevel(const TreasureProxy& map, Cell size);
  // In the same order, the first such footprint that the player sees, or else the first of all.
  static std::optional<Cell> SearchLevelInSight(const TreasureProxy& map, Cell size, const PlaceSight* sight);
  // That order.
  static bool Before(Cell a, Cell b) { return a.x > b.x || (a.x == b.x && a.y < b.y); }
};

}  // namespace fern
