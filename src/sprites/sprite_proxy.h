#pragma once

#include <vector>

#include "base/object.h"

namespace fern {

class BaseSprite;
class NormalArticle;

// The registry through which everything finds the sprites of the current map.
class SpriteProxy : public Object {
 public:
  // Empty when the map has no such sprite.
  Ptr<BaseSprite> GetSprite(int spriteId) const;
  std::vector<Ptr<NormalArticle>> GetAllNormalArticle() const;
};

}  // namespace fern
