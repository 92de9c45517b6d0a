/*
 * Opens the guest's archive and builds a player from it without the rest of the game. LoadPlayer
 * rests on OpenArchive, and ReloadPlayer saves before it goes through LoadPlayer again. They work
 * on process-wide singletons, so a player reference from an earlier load should not be used after
 * a new one.
 */
#include "tests/support/archive.h"

#include <utility>

#include "base/errors.h"
#include "cloudstore/legacy/nvs_migrate.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/identity_builder.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "tests/support/tables.h"

namespace fern {

void OpenArchive() {
  StorageManager& storage = StorageManager::GetInstance();
  static bool initialised = false;
  // The tables, settings and storage are set up once per process; later calls only close and
  // reopen the archive.
  if (!std::exchange(initialised, true)) {
    LoadTables();
    if (!GameServer::GetInstance().tableCacheProxy) LoadTableCaches();
    platform::Settings::Load("content/settings/services.ini");
    platform::Preferences::SetInt(NVSMigrate::CUR_DB_VERSION, NVSMigrate::TARGET_DB_VERSION);
    storage.Init();
  }
  storage.ExitArchive();
  storage.Setup(std::nullopt, nullptr);
  if (!storage.IsSetup()) throw Error("The guest's archive did not open");
}

Player& LoadPlayer() {
  GameServer& server = GameServer::GetInstance();
  if (server.player) server.player->Release();
  OpenArchive();

  const Ptr<NVSObjectNode> ids = StorageManager::GetInstance().LoadSync(GameConstants::STORAGE_TABLE_ID);
  // The builder is made anew so that it starts from the id table just loaded, not from the
  // previous player's state.
  IdentityBuilder::Destroy();
  IdentityBuilder::GetInstance().Init(ids, ids->Name());

  server.SetPlayer(Make<Player>());
  Player& player = *server.player;
  player.Init();
  player.InitArchive();
  player.LoadArchive();
  player.LoadArchived();
  NVStorage::KeepWholeCopy();
  return player;
}

Player& ReloadPlayer() {
  // The player's data must be synced and saved first, because LoadPlayer closes the archive
  // without saving.
  GameServer::GetInstance().player->SyncData();
  StorageManager::GetInstance().SavePlayerOri(false);
  return LoadPlayer();
}

}  // namespace fern
