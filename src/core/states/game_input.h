/*
 * Defines the gesture hooks that GameControl calls through member pointers; GameState gives them
 * empty bodies, so a state overrides only those it uses.
 */
#pragma once

#include "base/geometry.h"

namespace fern {

namespace platform {
class Node;
}

// Receives the player's gestures. `touched` may be null; positions are on the screen.
class IGameInput {
 public:
  virtual ~IGameInput() = default;

  // Changing a parameter list here means changing the matching GestureDispatcher event too, since
  // Forward deduces one set of arguments from both.
  virtual void OnGestureBeginPinch(float distance) = 0;
  virtual void OnGesturePinch(float distance) = 0;
  virtual void OnGestureEndPinch(float distance) = 0;
  virtual void OnGestureClick(platform::Node* touched, Vec2 position) = 0;
  virtual void OnGestureDoubleClick(platform::Node* touched, Vec2 position) = 0;
  virtual void OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) = 0;
  virtual void OnGestureDragEnd(platform::Node* touched, Vec2 position) = 0;
  virtual void OnGestureDown(platform::Node* touched, Vec2 position) = 0;
  virtual void OnGestureUp(platform::Node* touched, Vec2 position) = 0;
  virtual void OnGestureLongPress(platform::Node* touched, Vec2 position) = 0;
};

}  // namespace fern
