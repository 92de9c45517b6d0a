/*
 * Answers two relation queries with constants: no partners, and nobody at work.
 */
#include "ai/relations/ai_action_relation_proxy.h"

namespace fern {

std::vector<RelationItem> AIActionRelationProxy::GetMissionRelation(int, int64_t) const { return {}; }

int AIActionRelationProxy::DoingCount(int, int64_t) const { return 0; }

}  // namespace fern
