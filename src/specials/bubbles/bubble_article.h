#pragma once

#include "sprites/base_sprite.h"

namespace fern {

// A floating bubble that holds items until there is room for them.
class BubbleArticle : public BaseSprite {
 public:
  // Whether it stands on healthy ground.
  bool IsNormal() const;
  void SetNormal(bool value);
};

}  // namespace fern
