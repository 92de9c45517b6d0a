#include "app/tree_leaves.h"

namespace fern {

void RegisterTreeLeaves([[maybe_unused]] BehaviorConfigNode& registry) {
  // One line for each folder that has leaves.
}

}  // namespace fern
