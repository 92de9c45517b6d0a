#pragma once

#include "base/object.h"

namespace fern {

// Which tutorials the player has been through.
class TutorialProxy : public Object {
 public:
  // Marks the early tutorials as done for a player who is no longer new.
  void FixbugCode();
};

}  // namespace fern
