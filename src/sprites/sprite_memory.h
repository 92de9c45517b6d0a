#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"
#include "sprites/i_sprite.h"

namespace fern {

class BaseSprite;
class IAIInstance;
class NormalArticle;

// Owns a scene's sprites, and finds them by id, storage id, table id and base type without a search. Every list that it
// gives is a copy, newest first, so that its reader may add and remove sprites.
class SpriteMemory {
 public:
  SpriteMemory() = default;
  SpriteMemory(const SpriteMemory&) = delete;
  SpriteMemory& operator=(const SpriteMemory&) = delete;
  // Its resting articles forget it.
  ~SpriteMemory();

  // A second sprite of one id is logged and ignored.
  void AddSprite(const Ptr<ISprite>& sprite, int64_t baseType);
  void RemoveSprite(int spriteId);

  ISprite* GetSprite(int spriteId) const;
  // The same sprite as what it is, cast once when it was added: null when it is missing or is none.
  BaseSprite* GetBaseSprite(int spriteId) const;
  NormalArticle* GetNormalArticle(int spriteId) const;
  IAIInstance* GetAIInstance(int spriteId) const;
  ISprite* GetSpriteByStorageId(int storageId) const;
  int GetCount(int tableId) const;

  // Base types come in the order in which they first appeared.
  std::vector<Ptr<ISprite>> GetAllSprites() const;
  std::vector<Ptr<ISprite>> GetSpritesWithType(int64_t baseType) const;
  std::vector<Ptr<ISprite>> GetSprites(int tableId) const;
  // The first sprite of the id index, or null.
  ISprite* GetSprite() const;
  // Forgets every sprite.
  void Release();
  // Changes with every sprite added or removed. No two populations of any two registries have the same number, so a
  // reader that keeps a list made from one can tell whether it still holds.
  uint64_t Population() const { return population; }

  // Visits every sprite in the order of GetAllSprites without copying a list. One that is removed on the way is not
  // visited, one that is added waits for the next walk, and none is visited twice.
  template <class Visit>
  void Walk(Visit visit);
  // Ticks every sprite in the order of Walk. An article whose tick would change nothing from now on rests: it is
  // passed over without being looked at until it says that something its tick reads has changed. A build with
  // assertions ticks resting articles all the same, and stops when such a tick changes anything.
  void Update();
  // From a resting article: it is ticked again, in this walk if the walk has not passed it yet.
  void Wake(int spriteId);
  void WakeAll();
  // How many articles rest now.
  int Resting() const;

  // The ones of a list that are Ts.
  template <class T>
  static std::vector<Ptr<T>> Those(const std::vector<Ptr<ISprite>>& sprites) {
    std::vector<Ptr<T>> matches;
    matches.reserve(sprites.size());
    for (const Ptr<ISprite>& sprite : sprites) {
      if (Ptr<T> match = sprite.As<T>()) matches.push_back(std::move(match));
    }
    return matches;
  }
  // The id of the sprite that a node is, or is a part of; otherwise -1.
  static int IdOf(const Ref<platform::Node>& sceneObject);

 private:
  struct Slot {
    Ptr<ISprite> sprite;
    uint64_t walk = 0;                 // the last walk that visited it
    NormalArticle* article = nullptr;  // the same sprite, when it is one
    int id = 0;
    bool resting = false;
  };
  using List = std::vector<Slot>;

  // The walk that Walk and Update share: the visit takes the slot, its type's place, its own place and the walk's
  // stamp.
  template <class Visit>
  void WalkSlots(Visit visit);

  // The keys are kept, since a record can change under its sprite.
  struct Entry {
    Ptr<ISprite> sprite;
    // What the lookups of every frame ask for, cast once.
    BaseSprite* base = nullptr;
    NormalArticle* article = nullptr;
    IAIInstance* ai = nullptr;
    int64_t baseType = 0;
    int tableId = 0;
    int storageId = -1;
  };

  const Entry* Find(int spriteId) const;
  // Whether the sprite has been woken since it came to rest; forgets that it was.
  bool TakeWake(int spriteId);
  static void ProveRest(NormalArticle& article);

  std::unordered_map<int, Entry> spriteDic;
  std::unordered_map<int, int> spriteStorageDic;
  OrderedMap<int64_t, List> spriteTypeDic;
  OrderedMap<int, List> spriteTableDic;
  uint64_t walks = 0;
  int walking = 0;  // walks under way
  uint64_t population = 0;
  std::vector<int> woken;                     // few at a time
  static inline uint64_t lastPopulation = 0;  // sprites live on the main thread only
};

// Each list is walked from its end. A visit can add a base type, which moves the lists, or remove sprites below the
// one visited, which moves that one down: so the list is looked up again at every step, and a stamp keeps a sprite
// from being visited twice. The visit is given the slot with its type's place and its own, to find it again after.
template <class Visit>
void SpriteMemory::WalkSlots(Visit visit) {
  const uint64_t walk = ++walks;
  const int types = spriteTypeDic.Count();
  ++walking;
  struct Done {
    int& walking;
    ~Done() { --walking; }
  } done{walking};
  for (int k = 0; k < types; ++k) {
    for (size_t i = (spriteTypeDic.begin() + k)->second.size(); i > 0;) {
      List& list = (spriteTypeDic.begin() + k)->second;
      if (--i >= list.size()) {
        i = list.size();
        continue;
      }
      Slot& slot = list[i];
      if (slot.walk == walk) continue;
      slot.walk = walk;
      visit(slot, k, i, walk);
    }
  }
}

template <class Visit>
void SpriteMemory::Walk(Visit visit) {
  // Freeing waits for the end of the frame, so the sprite outlives its own removal here.
  WalkSlots([&](Slot& slot, int, size_t, uint64_t) { visit(*slot.sprite); });
}

}  // namespace fern
