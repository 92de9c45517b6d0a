#pragma once

#include "base/geometry.h"
#include "base/object.h"
#include "platform/input/hit_test.h"

namespace fern::platform {

// One finger from press to release. Every handler is given this same record; keep a Ptr to watch it over time.
class PointerEvent : public Object {
 public:
  int pointerId = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  // since the last frame
  Vec2 pressPosition{0, 0};
  bool dragging = false;
  bool eligibleForClick = false;  // clear it to keep a click from following the press
  bool fromWheel = false;

  Hit currentHit;
  Hit pressHit;
  Ref<Node> entered;
  Ref<Node> pressTarget;
  Ref<Node> clickTarget;
  Ref<Node> dragTarget;
};

// Components take pointer events by implementing these. An event goes to the nearest node, from the one hit upwards,
// that has an enabled handler of its kind, and there to all of them. A release delivers up, click and end of drag, in
// that order.

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(PointerEvent&) {}
  // Goes to the node that was pressed; comes early when a parent takes the press over as a drag.
  virtual void OnPointerUp(PointerEvent&) {}
};

class IClickHandler {
 public:
  virtual ~IClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& pointer) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // With false, the drag passes on to the parents.
  virtual bool WantsDrag() const { return true; }
  // At the press that may become a drag.
  virtual void OnPotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent& pointer) = 0;
  virtual void OnEndDrag(PointerEvent&) {}
};

// These reach every node from the one hit upwards.
class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

}  // namespace fern::platform
