#pragma once

#include "base/object.h"

namespace fern {

// The chests that the shop puts on the open map.
class ShopTreasureController : public Object {
 public:
  void Release();
};

}  // namespace fern
