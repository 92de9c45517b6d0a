/*
 * Merges the open plots of a loaded level into the stored list for that level, and answers from
 * that list later without needing the level. Plots are added and not taken out.
 */
#include "map/plots/black_board.h"

#include <algorithm>

#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"

namespace fern {

void BlackBoard::SetUnockedGroupIds(int levelId) {
  // Made before the level is looked up, so a level that is not in memory still gets an entry,
  // which may be empty.
  StorageList<int>& known = data->unlockeGroupIds.GetOrAdd(levelId);
  const Ptr<ILevelCacheProxy> cache = GameServer::GetInstance().levelPersist;
  const Ptr<Persistence::Level> level = cache ? cache->GetLevel(levelId) : nullptr;
  if (!level || !level->dataController) return;
  for (const int groupId : level->dataController->unlockedGroupIds()) {
    // Skips known plots: a list of 1, 2 merged with 2, 3 becomes 1, 2, 3.
    if (std::ranges::find(known, groupId) == known.end()) known.push_back(groupId);
  }
}

bool BlackBoard::LevelGroupIdIsUnlicked(int levelId, int groupId) const {
  const StorageList<int>* known = data->unlockeGroupIds.Find(levelId);
  return known && std::ranges::find(*known, groupId) != known->end();
}

}  // namespace fern
