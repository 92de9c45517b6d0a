#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}

// The red point of a main screen's button, and flights from the map into that button.
class UIMainRightBtnMsgControl : public Object {
 public:
  explicit UIMainRightBtnMsgControl(const Ref<platform::Node>& button);

  // Both do nothing for a button without a "RedPoint".
  void ShowRedPoint() const;
  void HideRedPoint() const;

  bool CanFlyAnimation() const;
  void FlyAnimation(const Ref<platform::Node>& item, Vec3 worldStart) const;

 private:
  Ref<platform::Node> m_go;
  Ref<platform::Node> redPoint;
};

}  // namespace fern
