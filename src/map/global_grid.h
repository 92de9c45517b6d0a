#pragma once

#include "base/object.h"

namespace fern {

namespace platform {
class Grid;
}

// Converts between cells and the world while no map is loaded.
class GlobalGrid {
 public:
  // The grid on the game's root.
  static inline Ref<platform::Grid> grid;
};

}  // namespace fern
