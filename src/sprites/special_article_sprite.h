#pragma once

#include "sprites/base_sprite.h"

namespace fern {

// A sprite that is neither an ordinary article nor a creature: weather, and the things that float.
class SpecialArticleSprite : public BaseSprite {};

}  // namespace fern
