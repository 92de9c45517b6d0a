#include "shop/grant_save.h"

#include <vector>

#include "core/game_lookups.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"

namespace fern {

bool SaveGrantNow() {
  GameServer& server = GameServer::GetInstance();
  const Ptr<Player>& player = server.player;
  StorageManager& storage = StorageManager::GetInstance();
  if (!player || !storage.IsSetup()) return true;
  player->SyncData();
  std::vector<int> tables;
  for (const auto& [number, name] : GameConstants::StoragePlayerTables) tables.push_back(number);
  for (const auto& [number, name] : GameConstants::StorageSystemTables) tables.push_back(number);
  const int levelId = player->GetCurrentLevelID().value_or(0);
  const Ptr<Persistence::Level> level =
      levelId && server.levelPersist ? server.levelPersist->GetLevel(levelId) : nullptr;
  if (level && level->dataController) level->dataController->SyncData();
  return storage.SaveOriTogether(tables, level ? levelId : 0);
}

}  // namespace fern
