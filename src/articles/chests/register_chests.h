/*
 * Declares the one call that registers the chest functions.
 */
#pragma once

namespace fern {

class ConfigAIFunction;

void RegisterChestAIFunctions(ConfigAIFunction& registry);

}  // namespace fern
