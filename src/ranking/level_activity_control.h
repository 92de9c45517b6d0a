#pragma once

#include "base/object.h"

namespace fern {

// The level race.
class LevelActivityControl : public Object {
 public:
  bool ActivityIsStart() const;
  // Queues the race's popup for a player who has just left one of its levels.
  void SetActivityViewOpen();
};

}  // namespace fern
