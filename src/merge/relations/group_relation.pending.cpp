/*
 * Leaves the groups as they are, since both bodies are empty.
 */
#include "merge/relations/group_relation.h"

namespace fern {

void GroupRelation::CacheConfig() {}

void GroupRelation::ChangeUser() {}

}  // namespace fern
