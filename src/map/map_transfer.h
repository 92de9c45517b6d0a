#pragma once

#include "base/object.h"

namespace fern {

// The current map, as the rest of the game reaches it.
class MapTransfer : public Object {
 public:
  int levelId() const;
};

}  // namespace fern
