#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace fern {

// Makes its node's button or toggle click when it is tapped.
class ClickSound : public platform::Component, public platform::IPressHandler, public platform::IClickHandler {
 public:
  void OnPointerUp(platform::PointerEvent& pointer) override;
  void OnPointerClick(platform::PointerEvent& pointer) override;

 private:
  bool usableAtRelease = false;  // the click itself may lock the control
};

}  // namespace fern
