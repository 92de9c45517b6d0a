#pragma once

#include "sprites/airy_sprite_abs.h"

namespace fern {

// A ball that holds a reward until the player has scored enough to open it.
class PurpleBallArticle : public AirySpriteAbs {
 protected:
  std::string AIConfig() const override;
  int64_t GameSpriteType() const override;
  int64_t FunctionType() const override;
};

}  // namespace fern
