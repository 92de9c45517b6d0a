/*
 * With these bodies no level is loaded or dropped, and IsLevelLoaded answers false for every id.
 */
#include "persistence/levels/level_cache_manager.h"

namespace fern {

void Persistence::LevelCacheManager::LoadCachedLevels() {}

void Persistence::LevelCacheManager::LoadLevel(int) {}

bool Persistence::LevelCacheManager::IsLevelLoaded(int) const { return false; }

void Persistence::LevelCacheManager::Remove(int, bool) {}

void Persistence::LevelCacheManager::ExitArchive() {}

}  // namespace fern
