#pragma once

namespace fern {

class ConfigAIFunction;

// Names every ability that a map sprite may have.
void RegisterAIFunctions(ConfigAIFunction& registry);
// And those of the decoration scene.
void RegisterRenovationAIFunctions(ConfigAIFunction& registry);

}  // namespace fern
