/*
 * Follows the first finger that lands and turns its click, drag and release into the shovel's
 * events, ignoring other fingers until that one is forgotten. OnPointerDown claims firstPointer,
 * the other handlers compare against it, and ForgetPointer or OnDisable gives it up.
 */
#include "map/input/ui_shovel_gesture_dispatcher.h"

namespace fern {

void UIShovelGestureDispatcher::OnPointerDown(platform::PointerEvent& pointer) {
  // Tests whether an id is held, not its value, so a finger with id 0 counts too.
  if (!firstPointer) firstPointer = pointer.pointerId;
}

void UIShovelGestureDispatcher::OnPointerUp(platform::PointerEvent& pointer) {
  // The click and the end of the drag come after the release, in the same frame.
  if (firstPointer == pointer.pointerId) StartRoutine(this, ForgetPointer());
}

void UIShovelGestureDispatcher::OnPointerClick(platform::PointerEvent& pointer) {
  if (firstPointer == pointer.pointerId && !pointer.dragging) OnClickShovel();
}

void UIShovelGestureDispatcher::OnDrag(platform::PointerEvent& pointer) {
  if (firstPointer == pointer.pointerId) OnDragShovel(pointer.position, pointer.delta);
}

void UIShovelGestureDispatcher::OnEndDrag(platform::PointerEvent& pointer) {
  if (firstPointer != pointer.pointerId) return;
  // A last drag with no step hands listeners the final position before the end is raised.
  OnDragShovel(pointer.position, Vec2(0));
  OnDragEndShovel(pointer.position);
}

void UIShovelGestureDispatcher::OnDisable() {
  // A finger released earlier in this frame still counts as held, since ForgetPointer has not run
  // yet.
  if (firstPointer) {
    OnCancel();
    firstPointer.reset();
  }
  OnClose();
}

Routine UIShovelGestureDispatcher::ForgetPointer() {
  co_await EndOfFrame();
  firstPointer.reset();
}

}  // namespace fern
