/*
 * Defines CacheConfig with an empty body, so calling it caches no chains.
 */
#include "merge/relations/chain_relation.h"

namespace fern {

void ChainRelation::CacheConfig() {}

}  // namespace fern
