#pragma once

#include <string>

#include "base/object.h"

namespace fern {

// One row of the hero table.
class HeroConfig : public Object {
 public:
  struct SkinConfig {
    std::string WalkEffect;
  };

  // Null for a hero or a skin that does not exist.
  static const SkinConfig* FindSkin(int heroType, int skin);
  // Reads every row, once the tables are in.
  static void LoadConfig();
};

}  // namespace fern
