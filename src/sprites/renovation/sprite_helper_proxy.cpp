/*
 * Files each sprite under the type that its table row gives, not one asked of the sprite.
 */
#include "sprites/renovation/sprite_helper_proxy.h"

#include "sprites/renovation/sprite_create.h"

namespace fern {

void SpriteHelperProxy::AddSprite(const Ptr<ISprite>& sprite) {
  memory.AddSprite(sprite, SpriteCreate::TypeOf(sprite->TableID()));
}

}  // namespace fern
