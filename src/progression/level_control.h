#pragma once

#include "base/object.h"

namespace fern {

// The player's progress in each level.
class LevelControl : public Object {
 public:
  void LevelReset(int levelId);
};

}  // namespace fern
