/*
 * Gives every sprite an empty set of categories, whatever its type.
 */
#include "sprites/sprite_category.h"

namespace fern {

ConfigSpriteCategory::Categories ConfigSpriteCategory::GetCategory(BaseSprite&, int64_t, int64_t) { return {}; }

}  // namespace fern
