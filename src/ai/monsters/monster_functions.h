#pragma once

namespace fern {

class ConfigAIFunction;

// The abilities of monsters.
void RegisterMonsterFunctions(ConfigAIFunction& registry);

}  // namespace fern
