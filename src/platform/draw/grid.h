#pragma once

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern::platform {

// A lattice of isometric diamonds on its node: x runs up to the right, y up to the left. A cell's own point is its
// bottom corner. A cell's z tells tiles apart and does not move them.
class Grid : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 CellToLocalInterpolated(Vec3 cell) const;
  Vec3 LocalToCellInterpolated(Vec3 local) const;
  Vec3 CellToLocal(Cell3 cell) const { return CellToLocalInterpolated(Vec3(cell)); }
  Cell3 LocalToCell(Vec3 local) const;
  Vec3 GetCellCenterLocal(Cell3 cell) const;

  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;
  Vec3 CellToWorld(Cell3 cell) const { return LocalToWorld(CellToLocal(cell)); }
  Cell3 WorldToCell(Vec3 world) const { return LocalToCell(WorldToLocal(world)); }
  Vec3 GetCellCenterWorld(Cell3 cell) const { return LocalToWorld(GetCellCenterLocal(cell)); }

  Vec3 cellSize{1, 0.5f, 1};
};

}  // namespace fern::platform
