#pragma once

#include <deque>
#include <vector>

#include "core/singleton.h"
#include "platform/input/input.h"

namespace fern {

// One finger, as the tracker has seen it so far.
class FingerGesture {
 public:
  explicit FingerGesture(int fingerId) : _fingerId(fingerId) {}

  int FingerId() const { return _fingerId; }
  Vec2 LastPosition() const { return _lastTouch.position; }
  // Queues a touch of this finger; one of another finger is refused with an error.
  void AddTouch(const platform::Touch& touch);
  // Handles the oldest queued touch, if any.
  void Update();

 private:
  int _fingerId;
  platform::Touch _lastTouch;
  std::deque<platform::Touch> _queueTouch;
  bool _beginDrag = false;
};

// Announces each finger that goes down anywhere on the screen, for whatever closes at any touch. The open map ticks it.
// The mouse's button is a finger too, so a desktop needs nothing of its own.
class FingerGestureSystem : public SingletonObject<FingerGestureSystem> {
 public:
  void Update();
  void ChangeUser() override {}

 private:
  FingerGesture& Find(int fingerId);

  std::vector<FingerGesture> fingerGesturesList;  // one per finger ever seen
};

}  // namespace fern
