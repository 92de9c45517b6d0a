/*
 * Defines the picture overload of SetSpriteRender as doing nothing.
 */
#include "sprites/graphics/sprite_bounds_helper.h"

namespace fern {

void SpriteBoundsHelper::SetSpriteRender(const Node&, const Ptr<platform::Picture>&, Vec3, Vec2) {}

}  // namespace fern
