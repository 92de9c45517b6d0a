/*
 * Sends the new-player event while the stored flag is set, then clears the flag.
 */
#include "persistence/player/information_proxy.h"

#include "ads_analytics/bi_event_helper.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "persistence/storage_manager.h"

namespace fern {

void InformationProxy::CheckNewPlayer() {
  Logger::Log(Logger::StrConcat("NewPlayer[", data->NewPlayer, "]"));
  if (!data->NewPlayer) return;
  BIEventHelper::SendEvent("new_player");
  // Cleared before the sync and the save, so that a later start does not report the player again.
  data->NewPlayer = false;
  SyncData();
  StorageManager::GetInstance().SaveOri(GameConstants::STORAGE_TABLE_INFORMATION, false);
  Logger::Log("ChangeNewPlayer");
}

}  // namespace fern
