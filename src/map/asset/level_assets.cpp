#include "map/asset/level_assets.h"

#include "assets/resource_manager.h"
#include "map/asset/level_configuration.h"

namespace fern {

// A damaged file is logged by the asset store with its name and line, and then there is no asset.
Ptr<LevelConfiguration> LoadLevelAsset(std::string_view name) {
  return ResourceManager::GetInstance().LoadAssets<LevelConfiguration>(name);
}

}  // namespace fern
