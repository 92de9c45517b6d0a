#include "sprites/graphics/sprite_mount_config.h"

namespace fern {

void SpriteMountConfig::LoadData(std::string_view) {}

}  // namespace fern
