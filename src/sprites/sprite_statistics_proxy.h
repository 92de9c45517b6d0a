#pragma once

#include "base/object.h"

namespace fern {

// Counts the sprites of the current map.
class SpriteStatisticsProxy : public Object {
 public:
  int GetValidCount(int tableID, bool includeBag) const;
};

}  // namespace fern
