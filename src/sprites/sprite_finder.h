#pragma once

#include <cstdint>

#include "core/game_server.h"
#include "sprites/sprite_proxy.h"

namespace fern {

// Finds a sprite of the open map by any of its type bits: GameServer's spriteFinder.
class SpriteFinder : public Object {
 public:
  // The first in the registry's order that is also a T; empty between maps.
  template <class T = BaseSprite>
  Ptr<T> GetSpriteByType(int64_t spriteType) const {
    const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
    if (!registry) return nullptr;
    for (const Ptr<BaseSprite>& sprite : registry->GetAllSprites()) {
      if (!sprite->IsType(spriteType)) continue;
      if (Ptr<T> match = sprite.As<T>()) return match;
    }
    return nullptr;
  }
};

}  // namespace fern
