#pragma once

#include "base/geometry.h"

namespace fern {

// The lattice that every map lies on, whether or not one is open: isometric diamonds from the world's origin, with x
// running up to the right and y up to the left. Nothing is clamped.
class GlobalGrid {
 public:
  static Vec2 CellSize();

  // The cell that holds a point, and a cell's centre.
  static Cell ConvertWorldToCell(Vec3 world);
  static Vec3 ConvertCellToWorld(Cell cell);
  // Fractional cells: the whole numbers are the cells' bottom corners.
  static Vec2 ConvertWorldToCellInterpolated(Vec3 world);
  static Vec3 ConvertCellInterpolatedToWorld(Vec2 cell);
};

}  // namespace fern
