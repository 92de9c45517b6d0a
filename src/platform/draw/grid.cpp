#include "platform/draw/grid.h"

#include "base/numbers.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern::platform {

void Grid::Describe(Fields& fields) { fields("cellSize", cellSize); }

Vec3 Grid::CellToLocalInterpolated(Vec3 cell) const {
  return {cellSize.x / 2 * (cell.x - cell.y), cellSize.y / 2 * (cell.x + cell.y), 0};
}

Vec3 Grid::LocalToCellInterpolated(Vec3 local) const {
  const float across = local.x / cellSize.x;
  const float up = local.y / cellSize.y;
  return {across + up, up - across, 0};
}

Cell3 Grid::LocalToCell(Vec3 local) const {
  const Vec3 cell = LocalToCellInterpolated(local);
  return {FloorToInt(cell.x), FloorToInt(cell.y), 0};
}

Vec3 Grid::GetCellCenterLocal(Cell3 cell) const { return CellToLocalInterpolated({cell.x + 0.5f, cell.y + 0.5f, 0}); }

Vec3 Grid::LocalToWorld(Vec3 local) const { return GetNode().TransformPoint(local); }

Vec3 Grid::WorldToLocal(Vec3 world) const { return GetNode().InverseTransformPoint(world); }

}  // namespace fern::platform
