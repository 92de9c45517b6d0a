/*
 * Reports an empty set of counters for any level id.
 */
#include "level/level_statistic_proxy.h"

namespace fern {

OrderedMap<std::string, int> LevelStatisticProxy::MergeCounters(int) { return {}; }

}  // namespace fern
