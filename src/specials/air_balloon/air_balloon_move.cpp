/*
 * Flies a balloon in screen pixels through three phases, each an object that the state machine
 * builds once and enters when needed. On each tick the current phase moves its own copy of the
 * position, places the balloon there as a world point, and is then asked whether the next phase is
 * due. Entering a phase records it in the balloon's data, so that the flight can be taken up again
 * from there. The last phase has no successor: it sets MoveState to None, and the caller reads the
 * end from that.
 */
#include "specials/air_balloon/air_balloon_move.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "config/base_config.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "platform/app/clock.h"
#include "platform/draw/screen.h"
#include "specials/air_balloon/air_balloon_article.h"
#include "sprites/data/air_balloon_sprite_data.h"

namespace fern {
namespace {

// Parameter2 of this row is the sinking speed, Parameter1 the drifting speed.
constexpr int kSpeedRow = 227;
// std::sin takes radians: 90 degrees become about 1.57.
constexpr float kDegrees = 3.14159265f / 180;

float Speed(std::string_view column) { return BaseConfig(kSpeedRow).Float(column, 0); }

}  // namespace

AirBalloonMoveStateBase::AirBalloonMoveStateBase(AirBalloonArticle& balloon, AirBalloonMoveState state)
    : airBalloonArticle(balloon), airBalloonMoveState(state) {}

// An override has to call this: it records the phase and takes over the resting point and the
// balloon's present place, both of which a drag may have changed.
void AirBalloonMoveStateBase::OnEnter() {
  AirBalloonSpriteData& record = *airBalloonArticle.BalloonData();
  record.MoveState = airBalloonMoveState;
  startScreen = Vec2(record.StartPosition.Value);
  currentScreen = AirBalloonArticle::WorldToScreen(airBalloonArticle.Position());
}

void AirBalloonMoveStateBase::PlaceAt(Vec2 screen) const {
  airBalloonArticle.LogicPosition().position.SetData(AirBalloonArticle::ScreenToWorld(screen));
}

AirBalloonMoveToStartState::AirBalloonMoveToStartState(AirBalloonArticle& balloon)
    : AirBalloonMoveStateBase(balloon, AirBalloonMoveState::To_Start) {
  speed = GetSpeed();
  // One frame's step with a fifth to spare, taken from the frame that builds the phase, and
  // squared below to match the squared distance in MoveEnd.
  const float step = speed * platform::Clock::DeltaTime() * 1.2f;
  distanceMin = step * step;
}

float AirBalloonMoveToStartState::GetSpeed() const { return Speed("Parameter2"); }

void AirBalloonMoveToStartState::OnExecute() {
  const Vec2 way = startScreen - currentScreen;
  // Normalizing a zero vector would divide by zero, so a balloon already at its point is not
  // moved.
  if (glm::length(way) > 0) currentScreen += glm::normalize(way) * speed * platform::Clock::DeltaTime();
  PlaceAt(currentScreen);
}

// A step that would carry it past its resting point has arrived too.
bool AirBalloonMoveToStartState::MoveEnd() const {
  // At 300 pixels a second, a building frame of 0.02 seconds gives 7.2 squared, or 51.84. A later
  // frame of 0.05 seconds steps 15 pixels, so 225 decides, and the balloon does not hop to and fro
  // across its point.
  const Vec2 way = startScreen - currentScreen;
  const float step = speed * platform::Clock::DeltaTime();
  return glm::dot(way, way) <= std::max(distanceMin, step * step);
}

bool AirBalloonMoveToStartState::TransitionToState(AirBalloonMoveState& next) {
  if (!MoveEnd()) return false;
  // The phase object can be entered more than once; the flag keeps the effect to the first
  // arrival.
  if (!playEffect) {
    playEffect = true;
    const TableRow row("table_bubbleball", airBalloonArticle.TableID());
    if (const std::string effect = row.Text("BirthEffectEffect1"); !effect.empty()) {
      EffectManager::GetInstance().AddToWorld(
          effect,
          airBalloonArticle.TransformPos() + airBalloonArticle.GetSpriteMount(row.Text("BirthEffectLocation1")));
    }
  }
  next = AirBalloonMoveState::Start_Up_Down;
  return true;
}

AirBalloonMoveUpDownState::AirBalloonMoveUpDownState(AirBalloonArticle& balloon)
    : AirBalloonMoveStateBase(balloon, AirBalloonMoveState::Start_Up_Down) {
  speed = GetSpeed();
}

float AirBalloonMoveUpDownState::GetSpeed() const { return Speed("Parameter1"); }

void AirBalloonMoveUpDownState::OnEnter() {
  AirBalloonMoveStateBase::OnEnter();
  time = 0;
  angle = 0;
}

void AirBalloonMoveUpDownState::OnExecute() {
  time += platform::Clock::DeltaTime();
  angle = TimeToAngle(time);
  // The turn takes 3 seconds at 120 degrees a second. The frame that reaches 360 places nothing,
  // and TransitionToState moves on in the same tick.
  if (angle >= 360) return;
  // Screen y grows upwards, so the balloon dips first: 30 pixels below its resting height at 90
  // degrees, 30 above it at 270.
  currentScreen.y = startScreen.y - std::sin(angle * kDegrees) * maxTop;
  PlaceAt(currentScreen);
}

bool AirBalloonMoveUpDownState::MoveEnd() const { return angle >= 360; }

bool AirBalloonMoveUpDownState::TransitionToState(AirBalloonMoveState& next) {
  if (!MoveEnd()) return false;
  next = AirBalloonMoveState::To_Outside_Screen;
  return true;
}

// The swing is fixed from the screen's height when the phase is built: 20 pixels on a screen 1000
// high.
AirBalloonMoveToOutsideScreenState::AirBalloonMoveToOutsideScreenState(AirBalloonArticle& balloon)
    : AirBalloonMoveStateBase(balloon, AirBalloonMoveState::To_Outside_Screen),
      maxTop(platform::Screen::Height() * 0.02f) {
  speed = GetSpeed();
}

float AirBalloonMoveToOutsideScreenState::GetSpeed() const { return Speed("Parameter1"); }

void AirBalloonMoveToOutsideScreenState::OnEnter() {
  AirBalloonMoveStateBase::OnEnter();
  time = 0;
}

void AirBalloonMoveToOutsideScreenState::OnExecute() {
  const float dt = platform::Clock::DeltaTime();
  currentScreen.x += speed * dt;
  time += dt;
  // Worked out from the resting height each time rather than added up, so the swing stays centred
  // however far the balloon drifts.
  currentScreen.y = startScreen.y + std::sin(TimeToAngle(time) * kDegrees) * maxTop;
  PlaceAt(currentScreen);
  if (MoveEnd()) airBalloonArticle.BalloonData()->MoveState = AirBalloonMoveState::None;
}

bool AirBalloonMoveToOutsideScreenState::MoveEnd() const {
  return currentScreen.x >= static_cast<float>(platform::Screen::Width());
}

bool AirBalloonMoveToOutsideScreenState::TransitionToState(AirBalloonMoveState&) { return false; }

AirBalloonMoveStateMachine::AirBalloonMoveStateMachine(AirBalloonArticle& balloon) {
  stateDic[AirBalloonMoveState::To_Start] = std::make_unique<AirBalloonMoveToStartState>(balloon);
  stateDic[AirBalloonMoveState::Start_Up_Down] = std::make_unique<AirBalloonMoveUpDownState>(balloon);
  stateDic[AirBalloonMoveState::To_Outside_Screen] = std::make_unique<AirBalloonMoveToOutsideScreenState>(balloon);
}

void AirBalloonMoveStateMachine::ChangeState(AirBalloonMoveState state) {
  if (currentState) currentState->OnExit();
  const auto found = stateDic.find(state);
  // A state with no entry, such as None, leaves no current phase, and OnExecute then does nothing.
  currentState = found == stateDic.end() ? nullptr : found->second.get();
  if (currentState) currentState->OnEnter();
}

void AirBalloonMoveStateMachine::OnExecute() {
  if (!currentState) return;
  currentState->OnExecute();
  AirBalloonMoveState next{};
  // A phase entered here gets its first OnExecute at the next call.
  if (currentState->TransitionToState(next)) ChangeState(next);
}

void AirBalloonMoveStateMachine::Exit() {
  if (currentState) currentState->OnExit();
  // Without this, a later ChangeState would call OnExit a second time on the same phase.
  currentState = nullptr;
}

}  // namespace fern
