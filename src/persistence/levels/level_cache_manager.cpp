#include "persistence/levels/level_cache_manager.h"

#include "base/format.h"
#include "core/game_constants.h"
#include "level/level_persistent_controller.h"
#include "persistence/storage_manager.h"
#include "platform/app/log.h"

namespace fern::Persistence {

// A map that cannot be read does not stop the player's data from loading: the error is told when the player goes
// there. Until the game restarts nothing is saved, so that the map's save stays as it was.
void LevelCacheManager::LoadCachedLevels() {
  for (int levelId : cachedLevels) {
    try {
      LoadLevel(levelId);
    } catch (const std::exception& error) {
      levels.Remove(levelId);
      StorageManager::GetInstance().Disable();
      platform::Log::Exception(error, Format("level {0}", levelId));
    }
  }
  homelandSave = Make<LevelPersistentController>();
  const Ptr<Level> heroic = GetLevel(GameConstants::HeroicInstanceLevelID);
  heroicSave = heroic ? heroic->dataController : nullptr;
}

void LevelCacheManager::LoadLevel(int levelId) {
  if (levels.Contains(levelId)) return;
  const Ptr<Level> level = levels.Add(levelId, Make<Level>(levelId));
  level->LoadResource();
  if (levelId == GameConstants::RenovationLevelID) renovationSave = level->renovationController;
}

bool LevelCacheManager::IsLevelLoaded(int levelId) const {
  const Ptr<Level> level = GetLevel(levelId);
  return level && level->isLoaded;
}

void LevelCacheManager::Remove(int levelId, bool removeCache) {
  const Ptr<Level> level = GetLevel(levelId);
  if (!level || levelId == GameConstants::HomeLandLevelID) return;
  if (!removeCache && cachedLevels.Contains(levelId)) return;
  level->Unload();
  levels.Remove(levelId);
}

void LevelCacheManager::ExitArchive() {
  for (const Ptr<Level>& level : levels.Values()) level->Unload();
  levels.Clear();
  homelandSave = nullptr;
  renovationSave = nullptr;
}

}  // namespace fern::Persistence
