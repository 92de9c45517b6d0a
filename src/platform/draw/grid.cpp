/*
 * Describe hands the cell size to Fields under its own name.
 */
#include "platform/draw/grid.h"

#include "platform/scene/fields.h"

namespace fern::platform {

void Grid::Describe(Fields& fields) { fields("cellSize", cellSize); }

}  // namespace fern::platform
