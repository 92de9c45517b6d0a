#pragma once

#include "base/event.h"
#include "core/bus/subscriptions.h"
#include "core/states/game_input.h"

namespace fern {

class CameraController;

// Turns taps, double taps and long presses on the decoration scene's sprites into the scene's tap messages, while the
// scene's gestures are on (stories switch them off).
class RenovationUserBehaviour : public Object, public IGameInput {
 public:
  RenovationUserBehaviour();
  void Release();

  // The hit object exists, is no heads-up widget, and taps count.
  bool IsValid(const platform::Node* touched) const;
  bool Enabled() const { return _isEnable; }

  void OnGestureBeginPinch(float) override {}
  void OnGesturePinch(float) override {}
  void OnGestureEndPinch(float) override {}
  void OnGestureClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDoubleClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDrag(platform::Node*, Vec2, Vec2) override {}
  void OnGestureDragEnd(platform::Node*, Vec2) override {}
  void OnGestureDown(platform::Node*, Vec2) override {}
  void OnGestureUp(platform::Node*, Vec2) override {}
  void OnGestureLongPress(platform::Node* touched, Vec2 position) override;

 private:
  void OnGestureEnabled(bool enabled) { _isEnable = enabled; }
  // The renovation sprite that the hit object is, or is part of; -1 for none.
  static int SpriteOf(const platform::Node* touched);

  bool _isEnable = true;
  Subscriptions subscriptions;
};

// Routes the decoration scene's touches: pinches and drags move its camera (a drag not while a guide's operation
// scene shows), and the rest go to its user behaviour.
class RenovationGesture : public Object, public IGameInput {
 public:
  explicit RenovationGesture(CameraController* camera);
  void Release();
  RenovationUserBehaviour& Behaviour() const { return *_behaviour; }

  void OnGestureBeginPinch(float distance) override;
  void OnGesturePinch(float distance) override;
  void OnGestureEndPinch(float distance) override;
  void OnGestureClick(platform::Node* touched, Vec2 position) override {
    _behaviour->OnGestureClick(touched, position);
  }
  void OnGestureDoubleClick(platform::Node* touched, Vec2 position) override {
    _behaviour->OnGestureDoubleClick(touched, position);
  }
  void OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) override;
  void OnGestureDragEnd(platform::Node* touched, Vec2 position) override {
    _behaviour->OnGestureDragEnd(touched, position);
  }
  void OnGestureDown(platform::Node* touched, Vec2 position) override { _behaviour->OnGestureDown(touched, position); }
  void OnGestureUp(platform::Node* touched, Vec2 position) override { _behaviour->OnGestureUp(touched, position); }
  void OnGestureLongPress(platform::Node* touched, Vec2 position) override {
    _behaviour->OnGestureLongPress(touched, position);
  }

 private:
  Ptr<RenovationUserBehaviour> _behaviour = Make<RenovationUserBehaviour>();
  CameraController* cameraCrl = nullptr;  // the scene's, which outlives this
};

// Relays one bus message of the scene: a task card that a story's dialogue shows.
class RenovationMsgCenter : public Object {
 public:
  RenovationMsgCenter() { Init(); }
  void Init();
  void Release() { subscriptions.Clear(); }

  void AddStoryCreateNewRenovationTask(const Action<int>& listener) { _onStoryCreateNewRenovationTask.Add(listener); }
  void RemoveStoryCreateNewRenovationTask(const Action<int>& listener) {
    _onStoryCreateNewRenovationTask.Remove(listener);
  }

 private:
  void OnStoryCreateNewRenovationTask(int taskId) { _onStoryCreateNewRenovationTask(taskId); }

  Event<void(int)> _onStoryCreateNewRenovationTask;
  Subscriptions subscriptions;
};

}  // namespace fern
