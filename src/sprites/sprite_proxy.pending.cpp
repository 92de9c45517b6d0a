#include "sprites/sprite_proxy.h"

namespace fern {

Ptr<BaseSprite> SpriteProxy::GetSprite(int) const { return nullptr; }

}  // namespace fern
