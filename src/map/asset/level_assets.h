#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

struct LevelConfiguration;

// The level asset of that name, such as "level9998"; empty when there is none.
Ptr<LevelConfiguration> LoadLevelAsset(std::string_view name);

}  // namespace fern
