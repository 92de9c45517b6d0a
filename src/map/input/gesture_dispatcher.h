#pragma once

#include "base/event.h"
#include "base/geometry.h"

namespace fern {

namespace platform {
class Node;
}

// Turns touches of the map into gestures.
class GestureDispatcher {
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
};

}  // namespace fern
