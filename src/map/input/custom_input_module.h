#pragma once

#include <vector>

#include "base/geometry.h"
#include "platform/input/input_module.h"

namespace fern {

// The scene's input module: the engine's own, except that two fingers on a receiver of pinches pinch it, and that while
// they rest there no press, click or drag is processed. Whatever the world shows under a finger is the gesture
// catcher's to pick; only the interface takes its own touches.
class CustomInputModule : public platform::InputModule {
 public:
  void Describe(platform::Fields& fields) override;

  // How far the fingers must move apart or together before a pinch begins, in pixels.
  float pinchThreshold = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ProcessTouches() override;

 private:
  struct PinchFinger {
    int fingerId = 0;
    Vec2 position;
    Vec2 lastPosition;
  };
  struct TouchEventData {
    platform::PointerEvent* pointer = nullptr;
    bool pressed = false;
    bool released = false;
  };
  class PinchEventDataImpl;

  // Where a touch of the world lands: on the gesture catcher, or on nothing.
  void AimAtCatcher(platform::PointerEvent& pointer) const;
  void OnTouchFingerReleased(size_t finger);
  void EndPinch();
  void CancelPress(platform::PointerEvent& pointer);

  Ref<platform::Node> m_pinchTarget;
  std::vector<PinchFinger> m_pinchFingers;
  float m_lastPinchDistance = 0;
  bool m_pinching = false;
  Ptr<PinchEventDataImpl> m_pinchEventData;
};

}  // namespace fern
