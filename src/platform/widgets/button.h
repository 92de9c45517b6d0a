#pragma once

#include "base/event.h"
#include "platform/scene/authored_actions.h"
#include "platform/widgets/control.h"

namespace fern::platform {

// Sinks a little while held, and fires when released over itself.
class Button : public Control, public IClickHandler {
 public:
  Button();

  // Fires as a click does, usable or not: the template's actions, then the listeners.
  void Click();

  void OnPointerClick(PointerEvent& pointer) override;
  void Describe(Fields& fields) override;

  Event<void()> onClick;

 private:
  AuthoredActions actions;
};

}  // namespace fern::platform
