/*
 * Loads a level by one of two paths, chosen by its id, and so fills either the map's configuration
 * and controller or the renovation controller. In both, the controller is bound to the level's
 * root before LoadArchive fills it.
 */
#include "persistence/levels/level.h"

#include "base/errors.h"
#include "base/format.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "config/levels/level_config.h"
#include "core/game_constants.h"
#include "homeland/renovation/renovation_persist_controller.h"
#include "level/level_persistent_controller.h"
#include "map/asset/level_assets.h"
#include "map/asset/level_configuration.h"
#include "persistence/storage_manager.h"

namespace fern::Persistence {

void Level::LoadResource() {
  if (levelId == GameConstants::RenovationLevelID) {
    LoadRenovation();
  } else {
    LoadMap();
  }
  // Reached only if nothing was thrown, so a level that failed to load still counts as not loaded.
  isLoaded = true;
}

void Level::LoadMap() {
  const std::string name = Format("level{0}", levelId);
  const auto asset = LoadLevelAsset(name);
  // Thrown before any member is set; level 12, for example, needs an asset named "level12".
  if (!asset) throw KeyError("There is no level asset named " + name);
  // The asset takes its id before the configuration is made from it.
  asset->level.levelId = levelId;
  config = Make<LevelConfig>(asset);

  dataController = Make<LevelPersistentController>(config);
  dataController->InitFromLevelTable(levelId);
  dataController->LoadArchive();
}

void Level::LoadRenovation() {
  const Ptr<NVSObjectNode> root = StorageManager::GetInstance().LoadLevelSync(levelId);
  renovationController = Make<RenovationPersistController>();
  renovationController->Init(root, root->Name(), true);
  renovationController->LoadArchive();
}

void Level::Unload() {
  // A load fills only one of the two controllers, so each is tested; config is left alone.
  if (renovationController) renovationController->Unload();
  if (dataController) dataController->Unload();
  renovationController = nullptr;
  dataController = nullptr;
  isLoaded = false;
}

}  // namespace fern::Persistence
