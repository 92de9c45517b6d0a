/*
 * Fires authored actions and then listeners for a click, and lets a pointer's click through only
 * if the control is usable at the release and was so at the press.
 */
#include "platform/widgets/button.h"

#include <utility>

#include "platform/scene/fields.h"

namespace fern::platform {
namespace {

constexpr float kButtonPressScale = 0.94f;

}  // namespace

Button::Button() { pressScale = kButtonPressScale; }

void Button::Click() {
  actions.Run(GetNode());
  onClick();
}

void Button::OnPointerDown(PointerEvent& pointer) {
  pressedWhileUnusable = !IsUsable();
  Control::OnPointerDown(pointer);
}

void Button::OnPointerClick(PointerEvent&) {
  // A refused click clears the mark, and the next press sets it afresh.
  if (IsUsable() && !std::exchange(pressedWhileUnusable, false)) Click();
}

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("onClick", actions);
  fields.Method("Click", {this, &Button::Click});
}

}  // namespace fern::platform
