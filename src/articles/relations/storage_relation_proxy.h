#pragma once

#include <vector>

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

// Which sprites of the open map belong together across a restart, by their lasting ids.
class StorageRelationProxy : public Object, public IServiceHandler {
 public:
  // Forgets every link of that kind that the sprite has.
  void RemoveAllRelationByStorageId(int storageId, int relationType);
  // The sprites on the map at the other ends of the sprite's links of that kind, in the order they were made.
  bool GetRelationSprite(int relationType, int activeSpriteId, std::vector<int>& spriteIds) const;
  void ChangeUser() override {}
};

}  // namespace fern
