#pragma once

#include "base/object.h"

namespace fern {

// Which goods of a map's shop want the player's attention, as red points.
class UIShopRedPointsControl : public Object {
 public:
  // A gift or box of that map's shop can be collected for free.
  bool FreeGoodsCanBeCollect(int levelId);
};

}  // namespace fern
