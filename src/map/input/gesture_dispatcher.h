#pragma once

#include <unordered_map>

#include "base/event.h"
#include "base/geometry.h"
#include "base/routine.h"
#include "map/input/pinch_event_data.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class Node;
}

// Turns touches of the map into gestures. It follows the first finger down alone, picks what lies under it, and tells
// clicks, double clicks and long presses apart. Whichever dispatcher is in the scene raises the same events.
class GestureDispatcher : public platform::Component,
                          public platform::IPressHandler,
                          public platform::IClickHandler,
                          public IPinchHandler,
                          public platform::IDragHandler {
 public:
  // The node under the finger, which may be null, and the screen position.
  using PointEvent = Event<void(platform::Node*, Vec2)>;
  // The distance between the two fingers.
  using PinchEvent = Event<void(float)>;

  static inline PinchEvent onBeginPinch;
  static inline PinchEvent onPinch;
  static inline PinchEvent onEndPinch;
  static inline PointEvent onClick;
  static inline PointEvent onDoubleClick;
  static inline Event<void(platform::Node*, Vec2, Vec2)> onDrag;  // with the step just moved
  static inline PointEvent onDragEnd;
  static inline PointEvent onDown;
  static inline PointEvent onUp;
  static inline PointEvent onLongPress;

  // A press held longer than this, in seconds, is a long press.
  static constexpr float kLongPressTime = 1;
  static constexpr int kNoPointer = -10000;

  void Describe(platform::Fields& fields) override;

  void OnPointerDown(platform::PointerEvent& pointer) override;
  void OnPointerUp(platform::PointerEvent& pointer) override;
  void OnPointerClick(platform::PointerEvent& pointer) override;
  void OnBeginPinch(const PinchEventData& pinch) override;
  void OnPinch(const PinchEventData& pinch) override;
  void OnEndPinch(const PinchEventData& pinch) override;
  void OnDrag(platform::PointerEvent& pointer) override;
  void OnEndDrag(platform::PointerEvent& pointer) override;

  // The longest gap between the clicks of a double click, in seconds.
  float doubleClickInterval = 0.3f;

 private:
  // What the pointer presses, not the dispatcher itself: the frontmost thing under it, unless that is an article or a
  // creature whose picture is transparent there and an article or bubble behind shows through. Past the marks over
  // the field, when asked.
  Ref<platform::Node> GetEventObject(Vec2 screenPosition, bool pastMarks = false) const;
  // A drag that starts on a mark over the field goes to what lies beneath it, as if the finger had landed there.
  bool HandDragBeneathMark(platform::PointerEvent& pointer);
  Routine WatchLongPress(Ptr<platform::PointerEvent> pointer);
  Routine ForgetPointer();

  Ref<platform::Node> pressObject;
  int clickCount = 0;
  float clickTime = -1;
  int firstPointer = kNoPointer;
  std::unordered_map<int, float> longPressEvents;
};

}  // namespace fern
