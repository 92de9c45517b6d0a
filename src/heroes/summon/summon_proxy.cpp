/*
 * Remembers which homeland people have been summoned to which map. Summoner adds a record,
 * ReleaseLevel drops those of one map, and the lookups tell whether a character is part of a
 * summons. SpriteSummonerFunction relies on this to pass over people who are already away.
 */
#include "heroes/summon/summon_proxy.h"

#include <algorithm>
#include <unordered_set>

#include "core/game_server.h"
#include "core/logger.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "persistence/levels/level_cache_manager.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

void SummonItemData::ListFields(FieldList& fields) {
  fields.Add("type", type);
  fields.Add("tableId", tableId);
  fields.Add("sourceStorageId", sourceStorageId);
  fields.Add("sourceLevelId", sourceLevelId);
  fields.Add("summonStorageId", summonStorageId);
  fields.Add("summonLevelId", summonLevelId);
}

void SummonData::ListFields(FieldList& fields) { fields.Add("itemDataList", itemDataList); }

void SummonProxy::Summoner(int tableId, int64_t sourceStorageId, int sourceLevelId, int64_t summonStorageId,
                           int summonLevelId) {
  // The type field is not set here and keeps its default. No check is made for an earlier record
  // of the same person.
  const auto item = Make<SummonItemData>();
  item->tableId = tableId;
  item->sourceStorageId = sourceStorageId;
  item->sourceLevelId = sourceLevelId;
  item->summonStorageId = summonStorageId;
  item->summonLevelId = summonLevelId;
  data->itemDataList.push_back(item);
}

void SummonProxy::ReleaseLevel(int summonLevelId) {
  StorageList<Ptr<SummonItemData>>& items = data->itemDataList;
  // Walks from the back so that an erase does not shift items still to be checked. Once their
  // records are gone, the people can be called again.
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i]->summonLevelId == summonLevelId) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool SummonProxy::IsSummonerByStorage(int64_t storageId) const {
  return std::ranges::any_of(data->itemDataList, [storageId](const Ptr<SummonItemData>& item) {
    // Matches both ends of a summons. With source 100 and summoned 200, either id gives true.
    return item->sourceStorageId == storageId || item->summonStorageId == storageId;
  });
}

bool SummonProxy::IsSummonerBySprite(int spriteId) const {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite(spriteId) : nullptr;
  // A sprite id is turned into the storage id the records use. An unknown sprite, or one without a
  // record, counts as not summoned.
  return sprite && sprite->Record() && IsSummonerByStorage(sprite->Record()->StorageSpriteID);
}

// Besides collecting the table ids this prunes the list, so it changes saved data and cannot be
// const.
std::vector<int> SummonProxy::GetAllTableIdBeSummonerToLevel() {
  std::unordered_set<int64_t> inTheHomeland;
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  const Ptr<LevelPersistentController> homeland = levels ? levels->homeland() : nullptr;
  if (homeland && homeland->data && homeland->data->spriteArchiveData) {
    for (const Ptr<CharacterSpriteData>& person : homeland->data->spriteArchiveData->CharacterDataList) {
      if (person) inTheHomeland.insert(person->StorageSpriteID);
    }
  }
  std::vector<int> tableIds;
  StorageList<Ptr<SummonItemData>>& items = data->itemDataList;
  // Going backwards allows erasing on the way and returns the newest first: records with table ids
  // 7, 8, 9 give 9, 8, 7. A table id appears once for each of its records.
  for (size_t i = items.size(); i-- > 0;) {
    if (inTheHomeland.contains(items[i]->sourceStorageId)) {
      tableIds.push_back(items[i]->tableId);
    } else {
      // The person this record came from is no longer among the homeland's characters, so the
      // record is dropped and logged.
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      Logger::LogError("家园中已经没有这个人被召唤走的人了");
    }
  }
  return tableIds;
}

}  // namespace fern
