#pragma once

#include <cstdint>
#include <vector>

#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_list.h"

namespace fern {

// One home character summoned into another map: the person in the homeland's save and its copy on that map.
class SummonItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int type = 0;
  int tableId = 0;
  int64_t sourceStorageId = 0;
  int sourceLevelId = 0;
  int64_t summonStorageId = 0;
  int summonLevelId = 0;
};

class SummonData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageList<Ptr<SummonItemData>> itemDataList;  // in the order of the summons
};

// The home characters that were summoned into other maps (archive table 32). While a record stands, its person is not
// placed when the homeland loads, yet still counts for its population; completing the level it was summoned to sends
// it home.
class SummonProxy : public StorageOf<SummonData> {
 public:
  const SummonData& Data() const { return *data; }

  void Summoner(int tableId, int64_t sourceStorageId, int sourceLevelId, int64_t summonStorageId, int summonLevelId);
  // Sends the home characters summoned into that level home again.
  void ReleaseLevel(int summonLevelId);
  // Whether the character with this lasting id is away, or is the copy of one that is.
  bool IsSummonerByStorage(int64_t storageId) const;
  // The same for a sprite of the current map; false when the map has no such sprite.
  bool IsSummonerBySprite(int spriteId) const;
  // The table ids of the summoned characters whose person is still in the homeland, last summoned first. A record
  // whose person has gone is dropped.
  std::vector<int> GetAllTableIdBeSummonerToLevel();
};

}  // namespace fern
