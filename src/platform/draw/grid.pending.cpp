#include "platform/draw/grid.h"

namespace fern {

void platform::Grid::Describe(Fields&) {}

}  // namespace fern
