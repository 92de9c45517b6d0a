/*
 * Defines loading as a no-op and the mount lookups as finding nothing: zero or an empty optional.
 */
#include "sprites/graphics/sprite_mount_config.h"

namespace fern {

void SpriteMountConfig::LoadData(std::string_view) {}

Vec3 SpriteMountConfig::GetSpriteMount(std::string_view, std::string_view) const { return {}; }

std::optional<Vec3> SpriteMountConfig::TryGetSpriteMount(std::string_view, std::string_view) const { return {}; }

}  // namespace fern
