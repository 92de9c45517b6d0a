/*
 * Lets the base slider handle press and release, and keeps a held flag between them.
 */
#include "ui/widgets/slider_ex.h"

namespace fern {

void SliderEx::OnPointerDown(platform::PointerEvent& pointer) {
  Slider::OnPointerDown(pointer);
  isOnDrag = true;
}

void SliderEx::OnPointerUp(platform::PointerEvent& pointer) {
  Slider::OnPointerUp(pointer);
  isOnDrag = false;
}

}  // namespace fern
