#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/object.h"
#include "core/change_user.h"
#include "sprites/handles/references_handle_data_group.h"

namespace fern {

// Marks the open map's sprites with named states, and says which named actions, the handles, those states allow:
// GameServer's handleProxy. The names are the ARTICLE_ texts of GameConstants.
class HandleProxy : public Object, public IServiceHandler {
 public:
  // Reads the condition tables.
  HandleProxy();

  // A state is held or not: adding it twice counts once.
  void SpriteAddState(int spriteId, std::string_view state);
  void SpriteRemoveState(int spriteId, std::string_view state);
  bool IsSpriteInState(int spriteId, std::string_view state) const;
  // Only articles and bubbles have rules, and what no rule forbids is allowed.
  bool IsSpriteValidHandle(int spriteId, int64_t spriteType, std::string_view handleName) const;

  // Forget one sprite, and everything.
  void Remove(int spriteId);
  void Release();
  void ChangeUser() override { Release(); }

 private:
  // What one sprite holds.
  struct Held {
    HandleData names;
    uint64_t bits = 0;
  };

  // The bits of a sprite's states; none for a sprite that holds none.
  uint64_t HeldBits(int spriteId) const;
  void SetHeldBits(int spriteId, uint64_t bits);

  StateBits stateBits;
  std::vector<std::pair<int64_t, ReferencesHandleDataGroup>> referencesHandleDic;  // by sprite type bit
  std::unordered_map<int, Held> spriteDataDic;
  // The same bits again, by sprite id: every sprite asks several times a frame, and the ids of a map are counted up
  // from 0, so that those of all its sprites lie in a few cache lines.
  std::vector<uint64_t> heldBits;
};

}  // namespace fern
