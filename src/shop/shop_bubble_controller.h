#pragma once

#include "base/object.h"

namespace fern {

// Floats the shop's offers over the open map in bubbles.
class ShopBubbleController : public Object {
 public:
  void Update();
  void Release();
};

}  // namespace fern
