#pragma once

#include "base/object.h"

namespace fern {

// Now and then sets the pets of the open map playing.
class AIPetAnimation : public Object {
 public:
  AIPetAnimation();
  void Update(float dt);
  void Destroy();
};

}  // namespace fern
