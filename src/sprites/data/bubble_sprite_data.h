#pragma once

#include "sprites/data/base_sprite_data.h"

namespace fern {

// The saved state of a bubble.
class BubbleSpriteData : public BaseSpriteData {
 public:
  bool IsCreate = false;  // false while it waits for the map to have fewer bubbles
};

}  // namespace fern
