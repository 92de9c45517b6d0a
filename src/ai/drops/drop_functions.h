#pragma once

namespace fern {

class ConfigAIFunction;

// The abilities that make sprites drop things when tapped, as time passes and when their time is up.
void RegisterDropFunctions(ConfigAIFunction& registry);

}  // namespace fern
