#pragma once

#include "base/geometry.h"
#include "ui/core/ui_element.h"

namespace fern {

// The daily check-in's button on a main screen, with its red point.
class UICheckInGateViewControl : public UIElement {
 public:
  explicit UICheckInGateViewControl(const Ref<Node>& node);

  void OnPanelOpen();
  void OnPanelClose();
  // Zero without a button.
  Vec3 GetPosition() const;
};

}  // namespace fern
