#pragma once

#include <string>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

// What the player has merged on each map.
class LevelStatisticProxy : public Object {
 public:
  // The counters under the names by which analytics reports them, in its order.
  OrderedMap<std::string, int> MergeCounters(int levelId);
};

}  // namespace fern
