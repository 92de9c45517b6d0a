/*
 * Leaves levelDatas as it is and reads no table.
 */
#include "illustration/subtab_relation.h"

namespace fern {

void SubtabRelation::CacheConfig() {}

}  // namespace fern
