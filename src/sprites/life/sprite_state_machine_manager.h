#pragma once

#include <unordered_set>
#include <vector>

#include "base/object.h"

namespace fern {

// Ticks the lives of one map's sprites, the newest first.
class SpriteStateMachineManager : public Object {
 public:
  // Ignores a sprite that is listed. One added during a tick waits for the next.
  void AddSprite(int spriteId);
  // It is not ticked again, not even in a tick that is under way.
  void RemoveSprite(int spriteId);
  void Update();

 private:
  std::vector<int> spriteIDList;
  std::unordered_set<int> listed;
  std::unordered_set<int> removes;
};

}  // namespace fern
