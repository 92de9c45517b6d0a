#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"
#include "sprites/i_sprite.h"

namespace fern {

// Owns a scene's sprites, and finds them by id, storage id, table id and base type. Every list is a copy, newest first,
// so a walk may add and remove sprites.
class SpriteMemory {
 public:
  // A second sprite of one id is logged and ignored.
  void AddSprite(const Ptr<ISprite>& sprite, int64_t baseType);
  void RemoveSprite(int spriteId);

  ISprite* GetSprite(int spriteId) const;
  ISprite* GetSpriteByStorageId(int storageId) const;
  int GetCount(int tableId) const;

  // Base types come in the order in which they first appeared.
  std::vector<Ptr<ISprite>> GetAllSprites() const;
  std::vector<Ptr<ISprite>> GetSpritesWithType(int64_t baseType) const;
  std::vector<Ptr<ISprite>> GetSprites(int tableId) const;
  // The ids, oldest first.
  std::vector<int> Ids() const;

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
  using List = std::vector<Ptr<ISprite>>;

  // The keys are kept, since a record can change under its sprite.
  struct Entry {
    Ptr<ISprite> sprite;
    int64_t baseType = 0;
    int tableId = 0;
    int storageId = -1;
  };

  std::unordered_map<int, Entry> spriteDic;
  std::unordered_map<int, int> spriteStorageDic;
  OrderedMap<int64_t, List> spriteTypeDic;
  OrderedMap<int, List> spriteTableDic;
};

}  // namespace fern
