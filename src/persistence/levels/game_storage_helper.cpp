/*
 * Resets a level in two steps, the save first and then the signed-in player's progress and tasks.
 * Each step is passed over when what it needs is not there.
 */
#include "persistence/levels/game_storage_helper.h"

#include "core/game_server.h"
#include "core/logger.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"
#include "progression/level_control.h"
#include "tasks/task_control.h"

namespace fern {

void GameStorageHelper::LevelReset(int levelId) {
  Logger::Log(Logger::StrConcat("Reset levelId[", levelId, "]"));
  DestoryLevelData(levelId);
  const Ptr<Player> player = GameServer::GetInstance().player;
  if (!player) return;
  player->levelControl->LevelReset(levelId);
  player->taskControl->ResetLevelTask(levelId);
}

void GameStorageHelper::DestoryLevelData(int levelId) {
  StorageManager& storage = StorageManager::GetInstance();
  // Until the storage is set up this does nothing, and LevelReset still goes on to the player.
  if (storage.IsSetup()) storage.RemoveLevelOri(levelId, false);
}

}  // namespace fern
