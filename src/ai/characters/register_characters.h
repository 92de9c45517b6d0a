#pragma once

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;

// What a person does, and the leaves of its tree.
void RegisterCharacterAIFunctions(ConfigAIFunction& registry);
void RegisterCharacterLeaves(BehaviorConfigNode& registry);

}  // namespace fern
