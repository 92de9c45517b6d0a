#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}

// The two fingers of a pinch, as the input module saw them in this frame and before their last move.
class PinchEventData : public Object {
 public:
  virtual Vec2 GetCurrentPinchPos(int finger) const = 0;
  virtual Vec2 GetLastPinchPos(int finger) const = 0;

  float currentFingerDistance() const { return glm::distance(GetCurrentPinchPos(0), GetCurrentPinchPos(1)); }
  float lastFingerDistance() const { return glm::distance(GetLastPinchPos(0), GetLastPinchPos(1)); }
};

// A component that two fingers can pinch.
class IPinchHandler {
 public:
  virtual ~IPinchHandler() = default;
  virtual void OnBeginPinch(const PinchEventData& pinch) = 0;
  virtual void OnPinch(const PinchEventData& pinch) = 0;
  virtual void OnEndPinch(const PinchEventData& pinch) = 0;
};

// Sends a pinch to the handlers on a node, the way the engine sends its pointer events.
struct CustomEventHandlers {
  static void ExecuteBeginPinch(const Ref<platform::Node>& target, const PinchEventData& pinch);
  static void ExecutePinch(const Ref<platform::Node>& target, const PinchEventData& pinch);
  static void ExecuteEndPinch(const Ref<platform::Node>& target, const PinchEventData& pinch);
};

}  // namespace fern
