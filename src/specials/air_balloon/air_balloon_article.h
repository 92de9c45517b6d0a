#pragma once

#include "sprites/airy_sprite_abs.h"

namespace fern {

// A balloon that floats across the screen with an article under it, for the player to buy before it leaves.
class AirBalloonArticle : public AirySpriteAbs {
 protected:
  std::string AIConfig() const override;
  int64_t GameSpriteType() const override;
  int64_t FunctionType() const override;
};

}  // namespace fern
