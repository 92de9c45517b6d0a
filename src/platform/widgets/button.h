#pragma once

#include "base/event.h"
#include "platform/scene/authored_actions.h"
#include "platform/widgets/control.h"

namespace fern::platform {

// Sinks a little while held, and fires when released over itself, if it was usable when the press began: a window
// that takes no taps while it opens is not closed by a press that began then and lifts once it has opened.
class Button : public Control, public IClickHandler {
 public:
  Button();

  // Fires as a click does, usable or not: the template's actions, then the listeners.
  void Click();

  void OnPointerDown(PointerEvent& pointer) override;
  void OnPointerClick(PointerEvent& pointer) override;
  void Describe(Fields& fields) override;

  Event<void()> onClick;

 private:
  AuthoredActions actions;
  bool pressedWhileUnusable = false;
};

}  // namespace fern::platform
