#pragma once

#include "base/object.h"

namespace fern {

// Shows the chain of an article that the player holds a finger on, for as long as the map is open.
class UIChainViewController : public Object {
 public:
  UIChainViewController();
  void Destroy();
};

}  // namespace fern
