#pragma once

#include <vector>

#include "sprites/sprite_memory.h"

namespace fern {

// The index of the decoration scene's sprites: GameServer's spriteHelperProxy. A lookup gives nothing for a sprite that
// is missing or is no T; a list is a copy, newest first.
class SpriteHelperProxy : public Object {
 public:
  // For SpriteController.
  void AddSprite(const Ptr<ISprite>& sprite);
  void RemoveSprite(int spriteId) { memory.RemoveSprite(spriteId); }
  void Release() { memory.Release(); }

  // One sprite.
  bool HasSprite(int spriteId) const { return memory.GetSprite(spriteId) != nullptr; }
  template <class T = ISprite>
  Ptr<T> GetSprite(int spriteId) const {
    return dynamic_cast<T*>(memory.GetSprite(spriteId));
  }
  // The sprite that this node is, or is a part of.
  template <class T = ISprite>
  Ptr<T> GetSprite(const Ref<platform::Node>& sceneObject) const {
    return GetSprite<T>(SpriteMemory::IdOf(sceneObject));
  }

  // Many.
  std::vector<Ptr<ISprite>> GetAllSprites() const { return memory.GetAllSprites(); }
  template <class T = ISprite>
  std::vector<Ptr<T>> GetSpritesWithTableId(int tableId) const {
    return SpriteMemory::Those<T>(memory.GetSprites(tableId));
  }
  template <class T = ISprite>
  std::vector<Ptr<T>> GetSpritesWithType(int64_t type) const {
    return SpriteMemory::Those<T>(memory.GetSpritesWithType(type));
  }
  int GetCount(int tableId) const { return memory.GetCount(tableId); }
  // The oldest, or null.
  Ptr<ISprite> GetSprite() const { return memory.GetSprite(); }
  // Every sprite, as GetAllSprites has them, without a copy.
  template <class Visit>
  void Walk(Visit visit) {
    memory.Walk(visit);
  }

 private:
  SpriteMemory memory;
};

}  // namespace fern
