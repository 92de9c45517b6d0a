/*
 * Defines the child picture's methods without building or showing anything; AddEffect returns null
 * and Name is empty.
 */
#include "sprites/graphics/sprite_child.h"

namespace fern {

void SpriteChild::Destory() {}

Ptr<EffectEntity> SpriteChild::AddEffect(std::string_view, Vec3) { return nullptr; }

// Every child gets id 0 here, so ids cannot tell them apart.
SpriteChild::SpriteChild(int imageType, int direction) : LooseGraphic(0, imageType, direction) {}

void SpriteChild::Init(std::string_view, const Ref<platform::Node>&, std::string_view, std::string_view,
                       std::string_view, Vec3, Vec3, int) {}

std::string_view SpriteChild::Name() const { return {}; }

void SpriteChild::Display() {}

void SpriteChild::Hide() {}

}  // namespace fern
