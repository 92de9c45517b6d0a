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

  // The row of a hero type; null for one that does not exist.
  static const HeroConfig* Configs(int heroType);
  float SkillCD = 0;   // seconds between uses of its buff
  int SkillCount = 0;  // uses of its buff in all

  // Null for a hero or a skin that does not exist.
  static const SkinConfig* FindSkin(int heroType, int skin);
  // Reads every row, once the tables are in.
  static void LoadConfig();
};

}  // namespace fern
