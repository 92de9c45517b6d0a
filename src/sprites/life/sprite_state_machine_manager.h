#pragma once

#include <unordered_set>
#include <vector>

#include "base/object.h"

namespace fern {

class BaseSprite;

// Ticks the lives of one map's sprites, the newest first. A sprite is looked up once, when it is added, so that the
// tick of one that is simply alive costs a check of its dead flag.
class SpriteStateMachineManager : public Object {
 public:
  // Ignores a sprite that is listed. One added during a tick waits for the next.
  void AddSprite(int spriteId);
  // It is not ticked again, not even in a tick that is under way.
  void RemoveSprite(int spriteId);
  void Update();

 private:
  struct Entry {
    int spriteId;
    Ref<BaseSprite> sprite;  // empty while the registry does not have it
  };

  std::vector<Entry> spriteIDList;
  std::unordered_set<int> listed;
  std::unordered_set<int> removes;
};

}  // namespace fern
