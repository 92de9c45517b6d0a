/*
 * Defines CacheConfig with an empty body, so calling it leaves relations untouched.
 */
#include "articles/miracle/star_level_up_relation.h"

namespace fern {

void StarLevelUpRelation::CacheConfig() {}

}  // namespace fern
