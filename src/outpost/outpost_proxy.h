#pragma once

#include <optional>

#include "base/object.h"

namespace fern {

// The player's progress in the outposts.
class OutpostProxy : public Object {
 public:
  void Release();

  // The highest open outpost's plan and last level.
  int getMaxUnlockPlanId() const;
  int GetMaxUnlockLevelId() const;
  std::optional<int> OutpostOfLevel(int levelId) const;
  bool IsPlanPassed(int planId) const;
  // The outpost whose plan holds a level; 0 for none.
  int GetOutpostId(int levelId) const;

  int currOutpostId = 0;  // the outpost of the level being played
  // The stars won in the levels of an outpost.
  int ChapterStars(int outpostId) const;
};

}  // namespace fern
