#include "map/global_grid.h"

#include "platform/draw/grid.h"

namespace fern {

Vec3 GlobalGrid::ConvertCellToWorld(Cell cell) { return grid->GetCellCenterWorld(Cell3(cell, 0)); }

}  // namespace fern
