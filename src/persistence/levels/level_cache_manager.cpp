#include "persistence/levels/level_cache_manager.h"

#include "core/game_constants.h"
#include "level/level_persistent_controller.h"

namespace fern::Persistence {

void LevelCacheManager::LoadCachedLevels() {
  for (int levelId : cachedLevels) LoadLevel(levelId);
  homelandSave = Make<LevelPersistentController>();
  heroicSave = levels.At(GameConstants::HeroicInstanceLevelID)->dataController;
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
