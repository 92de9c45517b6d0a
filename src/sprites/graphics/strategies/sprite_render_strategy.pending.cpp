/*
 * Gives loading, collider loading and destruction empty bodies, so loadOver is never called.
 */
#include "sprites/graphics/strategies/sprite_render_strategy.h"

namespace fern {

void SpriteRenderStrategy::LoadResource(std::string_view, const Ref<platform::Node>&, const Action<>&) {}

void SpriteRenderStrategy::LoadCollider() {}

void SpriteRenderStrategy::Destory() {}

}  // namespace fern
