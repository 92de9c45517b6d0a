#pragma once

#include <unordered_set>
#include <vector>

#include "base/object.h"

namespace fern {

class BaseSprite;

// Ticks the lives of one map's sprites, the newest first. A sprite is looked up once, when it is added; one that is
// simply alive is passed over on a flag of this list, without reaching for the sprite, until its machine says that
// this has ended.
class SpriteStateMachineManager : public Object {
 public:
  // Ignores a sprite that is listed. One added during a tick waits for the next.
  void AddSprite(int spriteId);
  // It is not ticked again, not even in a tick that is under way.
  void RemoveSprite(int spriteId);
  void Update();

  // From a machine that rested here: it is to be looked at again, in this tick if the tick has not passed it yet.
  void Wake(int spriteId);

 private:
  struct Entry {
    int spriteId;
    bool resting = false;    // its machine rests, and has been told to say when that ends
    Ref<BaseSprite> sprite;  // empty while the registry does not have it
  };

  // Whether the sprite has been woken since the tick last passed it; forgets that it was.
  bool TakeWake(int spriteId);

  std::vector<Entry> spriteIDList;
  std::unordered_set<int> listed;
  std::unordered_set<int> removes;
  std::vector<int> woken;  // few at a time
};

}  // namespace fern
