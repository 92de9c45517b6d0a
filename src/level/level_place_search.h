#pragma once

#include <optional>

#include "base/geometry.h"

namespace fern {

class TreasureProxy;

// Finds room anywhere on the open map, for things that do not care where they land.
struct LevelPlaceSearch {
  // The first healthy cell, in the map's own order, where a footprint of this size is free.
  static std::optional<Cell> SearchLevel(const TreasureProxy& map, Cell size);
};

}  // namespace fern
