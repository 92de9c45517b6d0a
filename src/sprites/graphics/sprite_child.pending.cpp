#include "sprites/graphics/sprite_child.h"

namespace fern {

void SpriteChild::Destory() {}

Ptr<EffectEntity> SpriteChild::AddEffect(std::string_view, Vec3) { return nullptr; }

}  // namespace fern
