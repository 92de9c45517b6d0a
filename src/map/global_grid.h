#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Grid;
}

// Converts between cells and the world while no map is loaded.
class GlobalGrid {
 public:
  // The cell's centre.
  static Vec3 ConvertCellToWorld(Cell cell);

  // The grid on the game's root.
  static inline Ref<platform::Grid> grid;
};

}  // namespace fern
