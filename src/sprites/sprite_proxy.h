#pragma once

#include <vector>

#include "base/object.h"

namespace fern {

class NormalArticle;

// The registry through which everything finds the sprites of the current map.
class SpriteProxy : public Object {
 public:
  std::vector<Ptr<NormalArticle>> GetAllNormalArticle() const;
};

}  // namespace fern
