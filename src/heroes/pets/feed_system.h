#pragma once

#include "base/object.h"

namespace fern {

// Feeding the pets.
class FeedSystem : public Object {
 public:
  int GetReapTimes() const;
};

}  // namespace fern
