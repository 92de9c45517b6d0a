#include "shop/grant_save.h"

#include <algorithm>
#include <vector>

#include "checkin_mail/mail_post_controller.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "map/map_transfer.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/save_soon.h"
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
  const bool written = storage.SaveOriTogether(tables, level ? levelId : 0);
  // What this frame's play asked to be saved soon is on the disk with the grant, if the map written is the open one.
  const int openMap = server.mapProxy ? server.mapProxy->LevelId() : 0;
  if (written && level && levelId == openMap) SaveSoonMet();
  return written;
}

bool SaveTablesNow(const std::vector<int>& tables, bool withTheOpenMap) {
  GameServer& server = GameServer::GetInstance();
  if (server.player) server.player->SyncData();
  const bool mail = std::ranges::find(tables, GameConstants::STORAGE_TABLE_MAIL) != tables.end();
  if (mail && server.mailPost) server.mailPost->SyncData();
  // What the wallet holds may have been paid by the open map (a cashed dish's coins, a popped bubble's goods), whose
  // own change waits for its next save, or by a feature whose mark lies in another of the player's tables (the monthly
  // card's day, a task's count): a player's table goes nowhere without the rest of them and the map beside it.
  const bool playersTable =
      std::ranges::any_of(tables, [](int table) { return GameConstants::StoragePlayerTables.Contains(table); });
  if (!withTheOpenMap && !playersTable) return StorageManager::GetInstance().SaveOriTogether(tables);
  std::vector<int> written = tables;
  if (playersTable) {
    for (const auto& [number, name] : GameConstants::StoragePlayerTables) written.push_back(number);
    for (const auto& [number, name] : GameConstants::StorageSystemTables) written.push_back(number);
    if (!mail && server.mailPost) server.mailPost->SyncData();
  }
  std::ranges::sort(written);
  written.erase(std::ranges::unique(written).begin(), written.end());
  const int levelId = server.mapProxy ? server.mapProxy->LevelId() : 0;
  const Ptr<Persistence::Level> level = server.levelPersist ? server.levelPersist->GetLevel(levelId) : nullptr;
  if (level && level->dataController) level->dataController->SyncData();
  const bool done = StorageManager::GetInstance().SaveOriTogether(written, level ? levelId : 0);
  if (done && playersTable && level) SaveSoonMet();
  return done;
}

}  // namespace fern
