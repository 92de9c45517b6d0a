#include "map/input/gesture_dispatcher.h"

#include "platform/app/clock.h"
#include "platform/input/hit_test.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {

void GestureDispatcher::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("doubleClickInterval", doubleClickInterval);
}

void GestureDispatcher::OnPointerDown(platform::PointerEvent& pointer) {
  if (firstPointer != kNoPointer) return;
  firstPointer = pointer.pointerId;
  pressObject = GetEventObject(pointer.position);
  onDown(pressObject.Get(), pointer.position);
  if (longPressEvents.try_emplace(pointer.pointerId, 0.0f).second) StartRoutine(this, WatchLongPress(&pointer));
}

void GestureDispatcher::OnPointerUp(platform::PointerEvent& pointer) {
  if (pointer.pointerId != firstPointer) return;
  // A release brings the click and the end of the drag in the same frame, and both belong to this finger.
  StartRoutine(this, ForgetPointer());
  onUp(pressObject.Get(), pointer.position);
  longPressEvents.erase(pointer.pointerId);
}

void GestureDispatcher::OnPointerClick(platform::PointerEvent& pointer) {
  if (pointer.pointerId != firstPointer || pointer.dragging) return;
  onClick(pressObject.Get(), pointer.position);

  const float now = platform::Clock::Time();
  if (now - clickTime > doubleClickInterval) {
    clickCount = 1;
    clickTime = now;
  } else if (clickCount++ != 0) {
    onDoubleClick(pressObject.Get(), pointer.position);
    clickCount = 0;
  } else {
    clickTime = now;
  }
}

void GestureDispatcher::OnBeginPinch(const PinchEventData& pinch) { onBeginPinch(pinch.currentFingerDistance()); }

void GestureDispatcher::OnPinch(const PinchEventData& pinch) { onPinch(pinch.currentFingerDistance()); }

void GestureDispatcher::OnEndPinch(const PinchEventData& pinch) { onEndPinch(pinch.currentFingerDistance()); }

void GestureDispatcher::OnDrag(platform::PointerEvent& pointer) {
  if (pointer.pointerId != firstPointer) return;
  onDrag(pressObject.Get(), pointer.position, pointer.delta);
}

void GestureDispatcher::OnEndDrag(platform::PointerEvent& pointer) {
  if (pointer.pointerId != firstPointer) return;
  onDrag(pressObject.Get(), pointer.position, Vec2(0));
  onDragEnd(pressObject.Get(), pointer.position);
}

// Hits come frontmost first: by sorting layer, then by order, then the one lower on the map. A touch box is wider
// than the picture's outline, so the first whose picture shows under the finger is what the player pressed: a box
// in front whose corner is transparent there yields to the article seen through it. Where no picture shows, the
// frontmost box still takes the press, as a thin sprig's does between its leaves.
Ref<platform::Node> GestureDispatcher::GetEventObject(Vec2 screenPosition) const {
  Ref<platform::Node> frontmost;
  for (const platform::Hit& hit : platform::HitTestAll(screenPosition)) {
    if (!hit.node || hit.node.Get() == &GetNode()) continue;
    if (platform::ShowsAt(hit, screenPosition)) return hit.node;
    if (!frontmost) frontmost = hit.node;
  }
  return frontmost;
}

Routine GestureDispatcher::WatchLongPress(Ptr<platform::PointerEvent> pointer) {
  const int id = pointer->pointerId;
  while (true) {
    co_await NextFrame();
    const auto entry = longPressEvents.find(id);
    if (pointer->dragging || entry == longPressEvents.end()) co_return;
    entry->second += platform::Clock::DeltaTime();
    if (entry->second > kLongPressTime) {
      pointer->eligibleForClick = false;
      longPressEvents.erase(entry);
      onLongPress(pressObject.Get(), pointer->position);
      co_return;
    }
  }
}

Routine GestureDispatcher::ForgetPointer() {
  co_await EndOfFrame();
  firstPointer = kNoPointer;
}

}  // namespace fern
