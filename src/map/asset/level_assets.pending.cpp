/*
 * Hands back a new, default-filled configuration for any name.
 */
#include "map/asset/level_assets.h"
#include "map/asset/level_configuration.h"

namespace fern {

Ptr<LevelConfiguration> LoadLevelAsset(std::string_view) { return Make<LevelConfiguration>(); }

}  // namespace fern
