#pragma once

#include <unordered_set>

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

// The living articles that are lifted off their cells for the moment: GameServer's hungUpProxy. Only the map's
// occupancy writes it.
class HungUpProxy : public Object, public IServiceHandler {
 public:
  void AddSprite(int spriteId) { spriteHash.insert(spriteId); }
  void RemoveSprite(int spriteId) { spriteHash.erase(spriteId); }
  bool IsHungUp(int spriteId) const { return spriteHash.contains(spriteId); }

  void Release() { spriteHash.clear(); }
  void ChangeUser() override { Release(); }

 private:
  std::unordered_set<int> spriteHash;
};

}  // namespace fern
