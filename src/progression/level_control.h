#pragma once

#include "base/object.h"

namespace fern {

// The player's progress in each level.
class LevelControl : public Object {
 public:
  void LevelReset(int levelId);

  int GetLevelStar(int levelId) const;
  // False only for a guide level that the player has entered and never passed.
  bool IsActiveSelf(int levelId) const;
  int TotalStars() const;
  // Whether every chest slot is taken.
  bool IsBoxFull() const;
};

}  // namespace fern
