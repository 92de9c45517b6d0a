#pragma once

#include <type_traits>
#include <vector>

#include "core/bus/subscriptions.h"
#include "core/change_user.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_memory.h"

namespace fern {

class CharacterSprite;
class IAIInstance;
class NormalArticle;

enum class SpriteOperator { Add, Modify, Dying, Destroy };
enum class EnableCreateEnum { ENABLE, ARTICLE_COORDINATE_INVALID, BUBBLE_UPPER_LIMIT };

// The registry of the open map's sprites: GameServer's spriteProxy. It makes them from their records, ticks them and
// removes them. A lookup gives nothing for a sprite that is missing or is no T; a list is a copy, newest first.
class SpriteProxy : public Object, public IServiceHandler {
 public:
  struct Added {
    Ptr<BaseSprite> sprite;
    EnableCreateEnum enableCreate = EnableCreateEnum::ENABLE;
  };

  SpriteProxy();

  // One sprite.
  bool HasSprite(int spriteId) const { return memory.GetSprite(spriteId) != nullptr; }
  template <class T = BaseSprite>
  Ptr<T> GetSprite(int spriteId) const {
    return PeekSprite<T>(spriteId);
  }
  // The same sprite without a hold on it, for a look that keeps nothing past the call.
  template <class T = BaseSprite>
  T* PeekSprite(int spriteId) const {
    // The kinds that every frame asks for were cast when the sprite was added.
    if constexpr (std::is_same_v<T, BaseSprite>) {
      return memory.GetBaseSprite(spriteId);
    } else if constexpr (std::is_same_v<T, NormalArticle>) {
      return memory.GetNormalArticle(spriteId);
    } else {
      return dynamic_cast<T*>(memory.GetSprite(spriteId));
    }
  }
  // The sprite's thinking part, or null.
  IAIInstance* GetAIInstance(int spriteId) const { return memory.GetAIInstance(spriteId); }
  // The sprite that this node is, or is a part of.
  template <class T = BaseSprite>
  Ptr<T> GetSprite(const Ref<platform::Node>& sceneObject) const {
    return GetSprite<T>(SpriteMemory::IdOf(sceneObject));
  }
  template <class T = BaseSprite>
  Ptr<T> GetSpriteByStorageId(int storageId) const {
    return dynamic_cast<T*>(memory.GetSpriteByStorageId(storageId));
  }
  // -1 for a missing sprite.
  int64_t GetSpriteType(int spriteId) const;

  // Many. The type is a base type alone, without the bits of the sprite's own table.
  std::vector<Ptr<BaseSprite>> GetAllSprites() const;
  std::vector<Ptr<CharacterSprite>> GetAllCharacter() const;
  std::vector<Ptr<NormalArticle>> GetAllNormalArticle() const;
  template <class T = BaseSprite>
  std::vector<Ptr<T>> GetSprites(int tableId) const {
    return SpriteMemory::Those<T>(memory.GetSprites(tableId));
  }
  template <class T = BaseSprite>
  std::vector<Ptr<T>> GetSpritesWithType(int64_t baseType) const {
    return SpriteMemory::Those<T>(memory.GetSpritesWithType(baseType));
  }
  int GetCount(int tableId) const { return memory.GetCount(tableId); }
  // See SpriteMemory.
  uint64_t Population() const { return memory.Population(); }

  // An article that finds no room is announced for bubbling, and a bubble beyond the limit is kept as a record only. A
  // new sprite's record is handed to the map's save.
  Added AddFromeArchive(const Ptr<BaseSpriteData>& data, bool isInitLevel) {
    return AddSprite(data, isInitLevel, nullptr);
  }
  Ptr<BaseSprite> AddNewSprite(const Ptr<BaseSpriteData>& data, bool isInitLevel,
                               const Ptr<SpriteSequenceAniData>& borningAniData = nullptr);
  static EnableCreateEnum EnableCreate(const BaseSpriteData& data);
  void RemoveSprite(int spriteId, bool isExitLevel);
  void ModifyPosition(int spriteId, Vec3 position);

  // A sprite can be found while its listeners hear of it, also at its end.
  void AddSpriteChangeListenner(const Action<int, SpriteOperator>& listener) { onSpriteChange.Add(listener); }
  void RemoveSpriteChangeListenner(const Action<int, SpriteOperator>& listener) { onSpriteChange.Remove(listener); }

  void Update();
  void Release();
  // Every resting article is ticked again.
  void WakeAll() { memory.WakeAll(); }
  // How many articles rest (see SpriteMemory::Update).
  int RestingArticles() const { return memory.Resting(); }
  void ChangeUser() override {}

 private:
  Added AddSprite(const Ptr<BaseSpriteData>& data, bool isInitLevel, const Ptr<SpriteSequenceAniData>& borningAniData);
  void OnPause(bool isPause);

  SpriteMemory memory;
  Event<void(int, SpriteOperator)> onSpriteChange;
  Subscriptions subscriptions;
};

}  // namespace fern
