#pragma once

#include <optional>

#include "base/delegate.h"
#include "base/routine.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace fern {

// Reports what one finger does with the shovel's picture.
class UIShovelGestureDispatcher : public platform::Component,
                                  public platform::IPressHandler,
                                  public platform::IClickHandler,
                                  public platform::IDragHandler {
 public:
  void OnPointerDown(platform::PointerEvent& pointer) override;
  void OnPointerUp(platform::PointerEvent& pointer) override;
  void OnPointerClick(platform::PointerEvent& pointer) override;
  void OnDrag(platform::PointerEvent& pointer) override;
  void OnEndDrag(platform::PointerEvent& pointer) override;

  Action<> OnClickShovel;
  Action<Vec2, Vec2> OnDragShovel;  // the screen position, and the step just moved
  Action<Vec2> OnDragEndShovel;
  // When the shovel is hidden: the first only if a finger was on it.
  Action<> OnCancel;
  Action<> OnClose;

 private:
  void OnDisable() override;
  Routine ForgetPointer();

  std::optional<int> firstPointer;
};

}  // namespace fern
