#pragma once

#include "platform/widgets/slider.h"

namespace fern {

// A slider that knows whether a finger holds it, so that motion driving it can wait.
class SliderEx : public platform::Slider {
 public:
  bool IsOnDrag() const { return isOnDrag; }

  void OnPointerDown(platform::PointerEvent& pointer) override;
  void OnPointerUp(platform::PointerEvent& pointer) override;

 private:
  bool isOnDrag = false;
};

}  // namespace fern
