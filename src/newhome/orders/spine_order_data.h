#pragma once

#include <vector>

#include "base/object.h"

namespace fern {

// The skin that the player has chosen for one kind of customer.
class SpineOrderData : public Object {
 public:
  static Ptr<SpineOrderData> GetData(int tableId, bool ifNotCreate);

  int skin = 0;
  std::vector<int> ownSkins;
};

}  // namespace fern
