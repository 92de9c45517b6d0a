/*
 * Defines LoadSpriteAsset with an empty body, so a call shows nothing.
 */
#include "sprites/graphics/sprite_asset_loader_in_world.h"

namespace fern {

void SpriteAssetLoader_InWorld::LoadSpriteAsset(int, const Renderer&, Vec3, Vec2, std::string_view, int, bool) {}

}  // namespace fern
