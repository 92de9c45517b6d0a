#pragma once

#include "core/state_machine.h"
#include "core/states/game_input.h"
#include "map/input/choose_strategy.h"
#include "map/occupancy/attempt_base_value.h"

namespace fern {

class BaseSprite;
class CameraController;
class ChooseTarget;

// The sprite that the last press proposes, and the sprite that is held. Setting none disables a slot and keeps its id.
class ChooseTargetInfo : public Object {
 public:
  using Slot = AttemptBaseValue<int, Ptr<BaseSprite>>;

  ChooseTargetInfo();
  void Release();

  Slot target;
  Slot current;

 private:
  bool EnableCondition(const Ptr<BaseSprite>& sprite) const { return sprite != nullptr; }
  int GetIdentity(const Ptr<BaseSprite>& sprite) const;
};

// One state of the picking machine. Every state pinches the camera; the rest is each state's own.
class ChooseTargetState : public State<ChooseTarget, Ptr<ChooseTargetInfo>>, public IGameInput {
 public:
  ChooseTargetState(int id, ChooseTarget& owner, const Ptr<CameraController>& camera);

  void Entry(ChooseTarget& obj, const Ptr<ChooseTargetInfo>& content) override;
  virtual void BindStateTransiform(const Ptr<ChooseTargetInfo>& info) = 0;

  void OnGestureBeginPinch(float distance) override;
  void OnGesturePinch(float distance) override;
  void OnGestureEndPinch(float distance) override;
  void OnGestureClick(platform::Node*, Vec2) override {}
  void OnGestureDoubleClick(platform::Node*, Vec2) override {}
  void OnGestureDrag(platform::Node*, Vec2, Vec2) override {}
  void OnGestureDragEnd(platform::Node*, Vec2) override {}
  void OnGestureDown(platform::Node*, Vec2) override {}
  void OnGestureUp(platform::Node*, Vec2) override {}
  void OnGestureLongPress(platform::Node*, Vec2) override {}

  // Null for a kind that picking does not move.
  IChooseStrategy* TypeOfStrategy(int64_t kind) const { return circumstances.TypeOfStrategy(kind); }

 protected:
  // The sprite in a slot: registered, and willing to be held.
  static bool TargetValid(const ChooseTargetInfo::Slot& slot);
  static bool TargetLive(const ChooseTargetInfo::Slot& slot);
  // Looks the slot's sprite up again; it is disabled when the sprite has gone.
  static void TargetUpdate(ChooseTargetInfo::Slot& slot);
  static Ptr<BaseSprite> SpriteOf(int spriteId);
  static Ptr<BaseSprite> SpriteOf(platform::Node* node);
  static bool InOperScene();

  ChooseTarget& owner;
  Ptr<CameraController> cameraCrl;
  Ptr<ChooseTargetInfo> targetInfo;
  AdjustCircumstances circumstances;
};

// Nothing is held: a press proposes a sprite, and a drag pans the camera.
class VacancyState : public ChooseTargetState {
 public:
  using ChooseTargetState::ChooseTargetState;

  void BindStateTransiform(const Ptr<ChooseTargetInfo>& info) override;
  void OnGestureDown(platform::Node* touched, Vec2 position) override;
  void OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) override;

 private:
  bool CheckTargetValid() const { return TargetValid(targetInfo->target); }
};

// A sprite is held: it is dragged cell by cell, sent somewhere by a tap, or let go.
class PossessTargetState : public ChooseTargetState {
 public:
  using ChooseTargetState::ChooseTargetState;

  void BindStateTransiform(const Ptr<ChooseTargetInfo>& info) override;
  void Entry(ChooseTarget& obj, const Ptr<ChooseTargetInfo>& content) override;
  void Exit(ChooseTarget& obj, const Ptr<ChooseTargetInfo>& content) override;
  void Update(ChooseTarget& obj) override;

  void OnGestureClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) override;
  void OnGestureDragEnd(platform::Node* touched, Vec2 position) override;
  void OnGestureDown(platform::Node* touched, Vec2 position) override;
  void OnGestureUp(platform::Node* touched, Vec2 position) override;
  void OnGestureLongPress(platform::Node* touched, Vec2 position) override;

  // Lets the held sprite go at the next tick.
  void TryToReleaseTarget();

 private:
  bool AttemptToRelease() const { return !TargetValid(targetInfo->current) || _attemptToRelease; }
  Ptr<BaseSprite> Held() const;

  bool _isDragValid = false;
  bool _attemptToRelease = false;
  bool _touchSelf = false;
  Cell _validCell{0, 0};  // kept from one drag to the next
};

// The held sprite is let go, and the machine is free again at the next tick.
class ReleaseTargetState : public ChooseTargetState {
 public:
  using ChooseTargetState::ChooseTargetState;

  void BindStateTransiform(const Ptr<ChooseTargetInfo>& info) override;
  void Entry(ChooseTarget& obj, const Ptr<ChooseTargetInfo>& content) override;
};

}  // namespace fern
