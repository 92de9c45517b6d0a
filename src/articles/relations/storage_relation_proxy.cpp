/*
 * Keeps typed links between pairs of sprites in the homeland's persistent data. Callers mostly
 * speak in sprite ids, which are turned into storage ids on the way in and back into sprite ids,
 * through a small cache, on the way out. Each operation on the links fetches the data anew through
 * Data() and does nothing, or reports nothing found, when there is none. A link records an active
 * and a passive side, but lookups and removals accept a sprite on either side.
 */
#include "articles/relations/storage_relation_proxy.h"

#include <algorithm>

#include "articles/relations/storage_relation_data.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "persistence/levels/level_cache_manager.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

// A link from 10 to 20 matches both (10, 20) and (20, 10), provided the type is the same.
bool Links(const StorageRelationItemData& item, int type, int64_t a, int64_t b) {
  return item.type == type && ((item.activeStorageId == a && item.passiveStorageId == b) ||
                               (item.activeStorageId == b && item.passiveStorageId == a));
}

}  // namespace

// Null if any step on the way to the data is absent, so every caller tests it. The pointer is
// borrowed from the level data and is used only within the call that fetched it.
StorageRelationData* StorageRelationProxy::Data() const {
  const auto& cache = GameServer::GetInstance().levelPersist;
  if (!cache) return nullptr;
  const Ptr<LevelPersistentController> homeland = cache->homeland();
  if (!homeland || !homeland->data) return nullptr;
  return homeland->data->storageRelationData.Get();
}

// Gives -1 when the sprite or its record can't be found.
int64_t StorageRelationProxy::GetStorageId(int spriteId) const {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return -1;
  const Ptr<BaseSprite> sprite = sprites->GetSprite(spriteId);
  if (!sprite || !sprite->Record()) return -1;
  return sprite->Record()->StorageSpriteID;
}

int StorageRelationProxy::GetSpriteId(int64_t storageId) {
  // A remembered id is returned without another look at the sprites, which is why
  // GetRelationSprite tests HasSprite on the result.
  if (const auto found = _storageDic.find(storageId); found != _storageDic.end()) return found->second;
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return -1;
  // Only an unknown storage id costs this walk over all sprites. A failed search is not
  // remembered, so a sprite that appears later can still be found.
  for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) {
    if (sprite->Record() && sprite->Record()->StorageSpriteID == storageId) {
      _storageDic[storageId] = sprite->SpriteID();
      return sprite->SpriteID();
    }
  }
  return -1;
}

void StorageRelationProxy::AddRelationStorage(int type, int64_t activeStorageId, int64_t passiveStorageId,
                                              int levelId) {
  StorageRelationData* data = Data();
  if (!data) return;
  auto item = Make<StorageRelationItemData>();
  item->type = type;
  item->activeStorageId = activeStorageId;
  item->passiveStorageId = passiveStorageId;
  item->levelId = levelId;
  // Links are appended without a search for an equal one, so adding the same pair twice stores
  // two.
  data->dataList.push_back(item);
}

void StorageRelationProxy::AddRelation(int type, int activeSpriteId, int passiveSpriteId, int levelId) {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  // Both sprites must exist at this moment, or no link is made.
  if (!sprites || !sprites->HasSprite(activeSpriteId) || !sprites->HasSprite(passiveSpriteId)) return;
  AddRelationStorage(type, GetStorageId(activeSpriteId), GetStorageId(passiveSpriteId), levelId);
}

void StorageRelationProxy::RemoveRelationBySprite(int type, int activeSpriteId, int passiveSpriteId) {
  StorageRelationData* data = Data();
  if (!data) return;
  const int64_t a = GetStorageId(activeSpriteId);
  const int64_t b = GetStorageId(passiveSpriteId);
  auto& list = data->dataList;
  // Removes just the first match, which is the oldest; a second link between the same pair would
  // stay.
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) { return Links(*item, type, a, b); });
  if (found != list.end()) list.erase(found);
}

// Drops every link of this type that has the id on either side; links of other types stay.
void StorageRelationProxy::RemoveAllRelationByStorageId(int64_t storageId, int type) {
  StorageRelationData* data = Data();
  if (!data) return;
  std::erase_if(data->dataList, [&](const Ptr<StorageRelationItemData>& item) {
    return item->type == type && (item->activeStorageId == storageId || item->passiveStorageId == storageId);
  });
}

void StorageRelationProxy::RemoveAllRelationBySprite(int type, int activeSpriteId) {
  RemoveAllRelationByStorageId(GetStorageId(activeSpriteId), type);
}

// Sprites that can't be found now are left out, so three links with one partner absent give two
// ids. The result is true only if at least one id remains.
bool StorageRelationProxy::GetRelationSprite(int type, int activeSpriteId, std::vector<int>& spriteIds) {
  spriteIds.clear();
  std::vector<int64_t> storageIds;
  GetRelationStorageBySprite(type, activeSpriteId, storageIds);
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  for (const int64_t storageId : storageIds) {
    const int spriteId = GetSpriteId(storageId);
    if (spriteId >= 0 && sprites && sprites->HasSprite(spriteId)) spriteIds.push_back(spriteId);
  }
  return !spriteIds.empty();
}

bool StorageRelationProxy::GetRelationStorageBySprite(int type, int activeSpriteId,
                                                      std::vector<int64_t>& storageIds) const {
  // Cleared before any test, so a false result comes with an empty list and not with old contents.
  storageIds.clear();
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites || !sprites->HasSprite(activeSpriteId)) return false;
  return GetRelationStorageByStorageId(type, GetStorageId(activeSpriteId), storageIds);
}

bool StorageRelationProxy::GetRelationStorageByStorageId(int type, int64_t storageId,
                                                         std::vector<int64_t>& storageIds) const {
  storageIds.clear();
  const StorageRelationData* data = Data();
  if (!data) return false;
  // Collects the opposite end of each link: with 10 to 20 and 30 to 10 stored, asking for 10 gives
  // 20 and 30, in stored order.
  for (const auto& item : data->dataList) {
    if (item->type != type) continue;
    if (item->activeStorageId == storageId) {
      storageIds.push_back(item->passiveStorageId);
    } else if (item->passiveStorageId == storageId) {
      storageIds.push_back(item->activeStorageId);
    }
  }
  return !storageIds.empty();
}

// The list is new, but its pointers are those of the stored links, so a change to an item changes
// the stored data.
std::vector<Ptr<StorageRelationItemData>> StorageRelationProxy::GetRelationWithType(int type) const {
  std::vector<Ptr<StorageRelationItemData>> found;
  if (const StorageRelationData* data = Data()) {
    for (const auto& item : data->dataList) {
      if (item->type == type) found.push_back(item);
    }
  }
  return found;
}

// Returns 0 without data, the same value that a new record starts with.
int StorageRelationProxy::GetRelationVersion() const {
  const StorageRelationData* data = Data();
  return data ? data->version : 0;
}

void StorageRelationProxy::SetRelationVersion(int version) {
  if (StorageRelationData* data = Data()) data->version = version;
}

}  // namespace fern
