#pragma once

#include "homeland/renovation/sprites/abstract_renovation_sprite.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

// The saved state of a furnishing.
class RenovationArticleData : public BaseSpriteData {};

// A furnishing of the decoration scene.
class RenovationArticleSprite : public AbstractRenovationSprite {};

}  // namespace fern
