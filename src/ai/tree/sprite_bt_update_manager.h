#pragma once

#include <unordered_set>
#include <vector>

#include "base/object.h"

namespace fern {

class BTConcrete;

// A sprite that has a behaviour tree.
class IBTNeedUpdate {
 public:
  virtual ~IBTNeedUpdate() = default;
  // Null before the tree is made and after it is released.
  virtual BTConcrete* GetBTBase() const = 0;
  virtual bool CanRunningBT() = 0;
};

// Ticks the trees of one map's sprites, the newest first.
class SpriteBTUpdateManager : public Object {
 public:
  // Ignores an empty entry, and a sprite that is listed.
  void AddSprite(int spriteId, const Ptr<IBTNeedUpdate>& entry);
  // The sprite still gets the next sweep's tick.
  void RemoveSprite(int spriteId);

  void Update();
  void Release();

 private:
  struct Entry {
    int spriteId = 0;
    Ptr<IBTNeedUpdate> sprite;
  };

  std::vector<Entry> aiList;
  std::unordered_set<int> listed;
  std::unordered_set<int> removeHash;
};

}  // namespace fern
