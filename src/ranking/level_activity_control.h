#pragma once

#include "base/object.h"

namespace fern {

// The level race.
class LevelActivityControl : public Object {
 public:
  bool ActivityIsStart() const;
};

}  // namespace fern
