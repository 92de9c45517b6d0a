#include "sprites/base_sprite.h"

namespace fern {

int BaseSprite::TableId() const { return 0; }

}  // namespace fern
