#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"

namespace fern {

// The home characters that were summoned into other maps.
class SummonProxy : public Object {
 public:
  // Whether the character with this lasting id is away in another map.
  bool IsSummonerByStorage(int64_t storageId) const;
  // Sends the home characters summoned into that level home again.
  void ReleaseLevel(int levelId);
  // The table ids of the home characters that are away in other maps, one for each character.
  std::vector<int> GetAllTableIdBeSummonerToLevel() const;
  void Summoner(int tableId, int64_t sourceStorageId, int sourceLevelId, int64_t summonStorageId, int summonLevelId);
};

}  // namespace fern
