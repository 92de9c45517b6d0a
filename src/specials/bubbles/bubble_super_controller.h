#pragma once

#include "base/object.h"

namespace fern {

// Keeps the open map's super bubbles.
class BubbleSuperController : public Object {
 public:
  void Update();
  void Release();
};

}  // namespace fern
