#pragma once

#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

// Opens an article's chain on a long press, and closes it on the next drag, tap or release of the finger. One per map.
class UIChainViewController : public Object {
 public:
  UIChainViewController();
  void Destroy();

 private:
  void OnLongPress(int spriteId);
  void TryCloseUI();

  bool isShowing = false;
  Subscriptions subscriptions;
};

}  // namespace fern
