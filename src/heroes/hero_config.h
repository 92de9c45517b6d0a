#pragma once

#include "base/object.h"

namespace fern {

// One row of the hero table.
class HeroConfig : public Object {
 public:
  // Reads every row, once the tables are in.
  static void LoadConfig();
};

}  // namespace fern
