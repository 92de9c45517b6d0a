#pragma once

#include "sprites/airy_sprite_abs.h"

namespace fern {

// Something that a level's incident sets drifting over the map, and that drops a reward when tapped.
class FlotageArticle : public AirySpriteAbs {
 protected:
  std::string AIConfig() const override;
  int64_t GameSpriteType() const override;
  int64_t FunctionType() const override;
};

}  // namespace fern
