#pragma once

#include "base/object.h"

namespace fern {

// Feeding the pets.
class FeedSystem : public Object {
 public:
  int GetReapTimes() const;
  // One more portion of food for the pets.
  void AddFood();
  // One more harvest of the crops that pets eat.
  void AddReapTimes();
  void Update();
};

}  // namespace fern
