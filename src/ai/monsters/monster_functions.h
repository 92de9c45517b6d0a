#pragma once

namespace fern {

class ConfigAIFunction;

// The abilities of monsters, and of every creature that fights.
void RegisterMonsterFunctions(ConfigAIFunction& registry);

}  // namespace fern
