#pragma once

#include "homeland/renovation/sprites/abstract_renovation_sprite.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

// The saved state of a character.
class RenovationBiologyData : public BaseSpriteData {};

// A character of the decoration scene.
class RenovationBiologySprite : public AbstractRenovationSprite {};

}  // namespace fern
