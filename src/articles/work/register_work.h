#pragma once

namespace fern {

class ConfigAIFunction;

// The functions of articles that are built, grown, felled and collected from.
void RegisterWorkAIFunctions(ConfigAIFunction& registry);
// The widget over a creature that collects.
void RegisterWorkHUD();

}  // namespace fern
