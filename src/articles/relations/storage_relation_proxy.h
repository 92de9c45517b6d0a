#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

class StorageRelationData;
class StorageRelationItemData;

// Which sprites belong together across map changes, by the ids that outlive their sprites: a creature resting in a
// dragon room, for one. The links live in the homeland's stand-in save, so they last while the archive is open and are
// gone after a restart.
class StorageRelationProxy : public Object, public IServiceHandler {
 public:
  // Making links.
  void AddRelationStorage(int type, int64_t activeStorageId, int64_t passiveStorageId, int levelId);
  // Nothing when either sprite is not on the map.
  void AddRelation(int type, int activeSpriteId, int passiveSpriteId, int levelId);

  // Forgetting them. A sprite that is not on the map stands for no link.
  // The first link of that kind between the two, made from either side.
  void RemoveRelationBySprite(int type, int activeSpriteId, int passiveSpriteId);
  // Every link of that kind that the sprite has.
  void RemoveAllRelationByStorageId(int64_t storageId, int type);
  void RemoveAllRelationBySprite(int type, int activeSpriteId);

  // Reading them; each answers whether it found any. The sprites on the map at the other ends of the sprite's links of
  // that kind, in the order they were made.
  bool GetRelationSprite(int type, int activeSpriteId, std::vector<int>& spriteIds);
  bool GetRelationStorageBySprite(int type, int activeSpriteId, std::vector<int64_t>& storageIds) const;
  bool GetRelationStorageByStorageId(int type, int64_t storageId, std::vector<int64_t>& storageIds) const;
  std::vector<Ptr<StorageRelationItemData>> GetRelationWithType(int type) const;

  int GetRelationVersion() const;
  void SetRelationVersion(int version);

  void ChangeUser() override {}

 private:
  // Null while no archive is open.
  StorageRelationData* Data() const;
  int64_t GetStorageId(int spriteId) const;
  int GetSpriteId(int64_t storageId);

  // The sprites found so far for a lasting id; for this map only.
  std::unordered_map<int64_t, int> _storageDic;
};

}  // namespace fern
