#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "base/object.h"
#include "core/change_user.h"
#include "merge/drops/drop_input_drop_data.h"

namespace fern {

// The drops that the open map's sprites owe when they die: GameServer's spriteDeadDropProxy. They are not saved.
class SpriteDeadDropProxy : public Object, public IServiceHandler {
 public:
  // A drop id to roll, or a ready record.
  using SpriteDeadDropItem = std::variant<DropInputDropData, DropEntityData>;

  void AddData(int spriteId, const SpriteDeadDropItem& data, bool shouldFirst = false);
  // The sprite is dying: drops all that it owes, in order.
  void RemoveData(int spriteId);

  // An ignored sprite dies without dropping anything.
  void AddIgnoreSprite(int spriteId) { ignoreHash.insert(spriteId); }
  void RemoveIgnoreSprite(int spriteId) { ignoreHash.erase(spriteId); }

  void Release();
  void ChangeUser() override { Release(); }

 private:
  std::unordered_set<int> ignoreHash;
  std::unordered_map<int, std::deque<SpriteDeadDropItem>> dataDic;
};

}  // namespace fern
