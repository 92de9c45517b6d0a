/*
 * Queues touches by finger and handles at most one per finger on each tick, oldest first,
 * announcing a finger going down when its Began touch is handled.
 */
#include "map/input/finger_gesture_system.h"

#include "base/format.h"
#include "map/messages.h"
#include "platform/app/log.h"

namespace fern {

using platform::TouchPhase;

void FingerGesture::AddTouch(const platform::Touch& touch) {
  if (touch.fingerId != _fingerId) return platform::Log::Error(Format("Different touch:{0}", touch.fingerId));
  _queueTouch.push_back(touch);
}

void FingerGesture::Update() {
  if (_queueTouch.empty()) return;
  // A copy, because pop_front destroys the queued element.
  const platform::Touch touch = _queueTouch.front();
  _queueTouch.pop_front();
  switch (touch.phase) {
    case TouchPhase::Began:
      _beginDrag = false;
      Notify(MSG_FINGER_GESTURE_DOWN, touch.position);
      break;
    case TouchPhase::Moved: _beginDrag = true; break;
    case TouchPhase::Ended: _beginDrag = false; break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled: break;
  }
  // LastPosition therefore follows the touches handled, not those still waiting.
  _lastTouch = touch;
}

void FingerGestureSystem::Update() {
  for (const platform::Touch& touch : platform::Input::Touches()) {
    // The wheel's pair of fingers is a pinch, not a touch of the screen.
    if (!touch.fromWheel) Find(touch.fingerId).AddTouch(touch);
  }
  for (FingerGesture& finger : fingerGesturesList) finger.Update();
}

// Adds a finger on first sight. That may move the vector's storage, so the returned reference
// holds only until the next call.
FingerGesture& FingerGestureSystem::Find(int fingerId) {
  for (FingerGesture& finger : fingerGesturesList) {
    if (finger.FingerId() == fingerId) return finger;
  }
  return fingerGesturesList.emplace_back(fingerId);
}

}  // namespace fern
