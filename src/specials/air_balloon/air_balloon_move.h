/*
 * Declares the flight phases and the machine that switches between them. A phase keeps its place
 * in screen pixels, tells through MoveEnd when it is done and through TransitionToState what
 * follows; the machine owns the phases and runs one at a time. Each phase holds a reference to the
 * balloon, which must outlive the machine.
 */
#pragma once

#include <map>
#include <memory>

#include "base/geometry.h"

namespace fern {

class AirBalloonArticle;
enum class AirBalloonMoveState;

// One phase of a balloon's flight, on the screen: it sinks to its resting point, bobs once, and drifts off.
class AirBalloonMoveStateBase {
 public:
  AirBalloonMoveStateBase(AirBalloonArticle& balloon, AirBalloonMoveState state);
  // Virtual because the machine deletes the phases through this base type.
  virtual ~AirBalloonMoveStateBase() = default;

  virtual float GetSpeed() const = 0;
  virtual void OnEnter();
  virtual void OnExecute() {}
  virtual void OnExit() {}
  virtual bool MoveEnd() const = 0;
  // The next phase, when it is time for one.
  virtual bool TransitionToState(AirBalloonMoveState& next) = 0;

 protected:
  // 1.5 seconds make 180 degrees, 3 seconds a full turn.
  static float TimeToAngle(float time) { return time * kTimeToAngle; }
  void PlaceAt(Vec2 screen) const;

  static constexpr float kTimeToAngle = 120;  // degrees a second

  AirBalloonArticle& airBalloonArticle;
  Vec2 startScreen{0};
  // Carried from frame to frame, so a move made elsewhere during a phase does not change it until
  // OnEnter reads the balloon's position again.
  Vec2 currentScreen{0};
  float speed = 0;  // pixels a second
  AirBalloonMoveState airBalloonMoveState;
};

class AirBalloonMoveToStartState final : public AirBalloonMoveStateBase {
 public:
  explicit AirBalloonMoveToStartState(AirBalloonArticle& balloon);
  float GetSpeed() const override;
  void OnExecute() override;
  bool MoveEnd() const override;
  bool TransitionToState(AirBalloonMoveState& next) override;

 private:
  // In square pixels, to compare with a squared distance.
  float distanceMin;
  bool playEffect = false;
};

class AirBalloonMoveUpDownState final : public AirBalloonMoveStateBase {
 public:
  explicit AirBalloonMoveUpDownState(AirBalloonArticle& balloon);
  float GetSpeed() const override;
  void OnEnter() override;
  void OnExecute() override;
  bool MoveEnd() const override;
  bool TransitionToState(AirBalloonMoveState& next) override;

 private:
  // Pixels above and below the resting height.
  float maxTop = 30;
  float time = 0;
  float angle = 0;
};

class AirBalloonMoveToOutsideScreenState final : public AirBalloonMoveStateBase {
 public:
  explicit AirBalloonMoveToOutsideScreenState(AirBalloonArticle& balloon);
  float GetSpeed() const override;
  void OnEnter() override;
  void OnExecute() override;
  bool MoveEnd() const override;
  bool TransitionToState(AirBalloonMoveState& next) override;

 private:
  float maxTop;
  float time = 0;
};

class AirBalloonMoveStateMachine {
 public:
  explicit AirBalloonMoveStateMachine(AirBalloonArticle& balloon);

  void ChangeState(AirBalloonMoveState state);
  void OnExecute();
  void Exit();

 private:
  std::map<AirBalloonMoveState, std::unique_ptr<AirBalloonMoveStateBase>> stateDic;
  // Points into stateDic and owns nothing; null before the first ChangeState and after Exit.
  AirBalloonMoveStateBase* currentState = nullptr;
};

}  // namespace fern
