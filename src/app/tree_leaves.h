#pragma once

namespace fern {

class BehaviorConfigNode;

// Names every leaf that a behaviour tree may use.
void RegisterTreeLeaves(BehaviorConfigNode& registry);

}  // namespace fern
