/*
 * Converts between world points and diamond cells by scaling with the cell size and turning the
 * axes; the two fractional conversions are each other's inverse.
 */
#include "map/global_grid.h"

#include "base/numbers.h"
#include "core/game_lookups.h"

namespace fern {

Vec2 GlobalGrid::CellSize() { return GameConstants::LEVEL_GRID_CELL_SIZE; }

Cell GlobalGrid::ConvertWorldToCell(Vec3 world) {
  const Vec2 cell = ConvertWorldToCellInterpolated(world);
  // A scaled point (1, 0.5) is the fractional cell (1.5, -0.5); flooring gives (1, -1), where
  // truncation would give (1, 0).
  return {FloorToInt(cell.x), FloorToInt(cell.y)};
}

Vec3 GlobalGrid::ConvertCellToWorld(Cell cell) { return ConvertCellInterpolatedToWorld(Vec2(cell) + 0.5f); }

Vec2 GlobalGrid::ConvertWorldToCellInterpolated(Vec3 world) {
  const Vec2 scaled = Vec2(world) / CellSize();
  return {scaled.y + scaled.x, scaled.y - scaled.x};
}

Vec3 GlobalGrid::ConvertCellInterpolatedToWorld(Vec2 cell) {
  return {Vec2(cell.x - cell.y, cell.x + cell.y) * CellSize() / 2.0f, 0};
}

}  // namespace fern
