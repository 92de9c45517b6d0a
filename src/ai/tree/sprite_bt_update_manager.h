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

// Ticks the trees of one map's sprites, the newest first. Most of a large map's trees rest, waiting for a tap; the
// sweep passes over those on a flag of its own list, without reaching for the sprite or its tree, until the tree says
// that its rest has ended.
class SpriteBTUpdateManager : public Object {
 public:
  // Lets go of the sprites while it can still hear from their trees.
  ~SpriteBTUpdateManager() override;

  // Ignores an empty entry, and a sprite that is listed.
  void AddSprite(int spriteId, const Ptr<IBTNeedUpdate>& entry);
  // The sprite still gets the next sweep's tick. One without a tree stays until it has one again.
  void RemoveSprite(int spriteId);

  void Update();
  void Release();

  // From a tree that rested here: it is to be looked at again, in this sweep if the sweep has not passed it yet.
  void Wake(int spriteId);

 private:
  struct Entry {
    int spriteId = 0;
    bool resting = false;  // its tree rests, and has been told to say when that ends
    Ptr<IBTNeedUpdate> sprite;
  };

  // False when the sprite has no tree.
  bool Tick(int index);
  // Whether the sprite has been woken since the sweep last passed it; forgets that it was.
  bool TakeWake(int spriteId);

  std::vector<Entry> aiList;
  std::unordered_set<int> listed;
  std::unordered_set<int> removeHash;
  std::vector<int> woken;  // few at a time
};

}  // namespace fern
