#include "persistence/save_soon.h"

#include <utility>

#include "base/object.h"
#include "base/routine.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "map/map_transfer.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

// Holds the one save that waits for the end of the frame.
class SoonSave : public Object {
 public:
  void Ask() {
    met = false;
    if (!waiting) waiting = StartRoutine(this, AtTheFrameEnd());
  }

  void Met() {
    if (waiting) met = true;
    StopRoutine(std::exchange(playWaiting, nullptr));
  }

  void AskAfterPlay() {
    lastPlay = platform::Clock::UnscaledTime();
    if (!playWaiting) playWaiting = StartRoutine(this, AfterPlay());
  }

 private:
  Routine AtTheFrameEnd() {
    co_await EndOfFrame();
    if (!std::exchange(met, false)) Write();
  }

  // Play waits for its rest and then writes as an ask of SaveSoon() does, at the end of that frame.
  Routine AfterPlay() {
    for (;;) {
      const float left = lastPlay + kPlayRestSeconds - platform::Clock::UnscaledTime();
      if (left <= 0) break;
      co_await RealSeconds(left);
    }
    Ask();
  }

  // As the auto-save writes: the map's record and the player's stores into their trees, then their tables together.
  void Write() {
    StopRoutine(std::exchange(playWaiting, nullptr));
    GameServer& server = GameServer::GetInstance();
    StorageManager& storage = StorageManager::GetInstance();
    const Ptr<Player>& player = server.player;
    if (!player || !storage.IsSetup() || !storage.ArchiveLoaded) return;
    const int levelId = server.mapProxy ? server.mapProxy->LevelId() : 0;
    const Ptr<Persistence::Level> level =
        levelId && server.levelPersist ? server.levelPersist->GetLevel(levelId) : nullptr;
    const bool withTheMap = level && level->dataController;
    if (withTheMap) level->dataController->SyncData();
    player->SyncData();
    storage.SaveMapAndPlayerOri(withTheMap ? levelId : 0, true);
  }

  Ref<RunningRoutine> waiting;
  Ref<RunningRoutine> playWaiting;  // play's wait for its write
  float lastPlay = 0;               // the unscaled time of the last ask
  bool met = false;                 // a whole write since the last ask has already taken what it asked for
};

SoonSave& TheSoonSave() {
  static auto* const save = new SoonSave();
  return *save;
}

}  // namespace

void SaveSoon() { TheSoonSave().Ask(); }

void SaveSoonMet() { TheSoonSave().Met(); }

void SaveAfterPlay() { TheSoonSave().AskAfterPlay(); }

}  // namespace fern
