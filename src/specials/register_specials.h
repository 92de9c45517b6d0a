#pragma once

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;

// The leaves and abilities of bubbles, weather and the other things that float over a map.
void RegisterSpecialLeaves(BehaviorConfigNode& registry);
void RegisterSpecialAIFunctions(ConfigAIFunction& registry);

}  // namespace fern
