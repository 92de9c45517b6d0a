#include "app/tree_leaves.h"

#include "ai/relations/relation_leaves.h"

namespace fern {

void RegisterTreeLeaves(BehaviorConfigNode& registry) {
  // One line for each folder that has leaves.
  RegisterRelationLeaves(registry);
}

}  // namespace fern
