#pragma once

#include <optional>

#include "cloudstore/database/archive_fault.h"
#include "core/bus/subscriptions.h"
#include "core/states/game_state.h"
#include "core/util/trigger_value.h"
#include "persistence/storage_manager.h"

namespace fern {

// The way from sign-in into play: it sets the archive up, has the player settle a conflict with the cloud's copy, makes
// the account's services and loads every feature's data over four frames.
class GameDataCirculate : public GameState {
 public:
  GameDataCirculate(int id, GameControl& owner);

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void BindStateTransiform() override;

 private:
  // Setting up.
  void SetupArchive();
  void OnSetupOver(bool success);
  void OnConnectStatus(StorageManager::ConnectStatus status, const std::optional<ConflictData>& cloudData);

  // The player's choice.
  void OfferChoice(const std::optional<ConflictData>& cloudData);
  void OnCloudArchive();
  void OnNativeArchive();
  void OnCancle();
  void OnFinal(bool result, const std::optional<NVSError>& error);

  // Loading.
  void StartLoading(bool withCloud);
  Routine PersistentLoad(bool withCloud);
  void PersistentLoaded(bool withCloud);

  // What opening the archive mended, told once the first map is in sight.
  void OnLevelLoaded(int);

  bool ToGamePreparatory() { return storageLoaded.Value(); }
  bool ToGameLogout() { return cancle.Value(); }

  TriggerValue<bool> storageLoaded;
  TriggerValue<bool> cancle;
  std::optional<ArchiveMend> mended;
  Subscriptions subscriptions;
};

}  // namespace fern
