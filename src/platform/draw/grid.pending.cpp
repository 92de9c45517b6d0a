/*
 * Describe names no fields here, and both conversions ignore their argument.
 */
#include "platform/draw/grid.h"

namespace fern {

void platform::Grid::Describe(Fields&) {}

Vec3 platform::Grid::GetCellCenterLocal(Cell3) const { return {}; }

Vec3 platform::Grid::LocalToWorld(Vec3) const { return {}; }

}  // namespace fern
