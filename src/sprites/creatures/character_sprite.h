#pragma once

#include "sprites/base_sprite.h"

namespace fern {

// A creature on a map: a person, a hero or a monster.
class CharacterSprite : public BaseSprite {};

}  // namespace fern
