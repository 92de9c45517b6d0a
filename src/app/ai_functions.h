#pragma once

namespace fern {

class ConfigAIFunction;

// Names every ability that a map sprite may have.
void RegisterAIFunctions(ConfigAIFunction& registry);

}  // namespace fern
