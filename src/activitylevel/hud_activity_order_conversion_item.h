#pragma once

#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}

// One wanted article on an order character's board: its picture, how many the map holds of how many are wanted, and a
// tick once there are enough.
class HudActivityOrderConversionItem : public Object {
 public:
  // Binds the item to its object once.
  void Set(const Ref<platform::Node>& go);
  void Refresh(int articleId, int wanted);
  void Show(bool visible);
};

}  // namespace fern
