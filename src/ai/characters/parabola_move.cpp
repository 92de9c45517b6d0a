/*
 * Computes a hop in closed form: Init fixes the flight time and launch velocity, and Update then
 * reads the point off the curve for the time flown so far.
 */
#include "ai/characters/parabola_move.h"

#include <algorithm>
#include <cmath>

#include "core/util/game_utils.h"

namespace fern {
namespace {

constexpr float kDegrees = 57.29578f;

float UnsignedAngle(Vec3 from, Vec3 to) {
  const float lengths = glm::length(from) * glm::length(to);
  // A vector of no length has no direction and would divide by zero. The clamp below keeps
  // rounding from handing acos a value outside its range.
  if (lengths <= 0) return 0;
  return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kDegrees;
}

}  // namespace

void ParabolaMove::Init(Vec3 startPos, Vec3 targetPos, float speed, float gravity) {
  _speed = speed;
  _gravity = gravity;
  _time = 0;
  _startPos = startPos;
  _targetPos = targetPos;
  _position = Vec2(startPos);
  const Vec3 way = targetPos - startPos;
  _velocity = glm::length(way) > 0 ? glm::normalize(way) * speed : Vec3(0);
  // The angle must be taken while _velocity is still the straight line to the target, before the
  // bulge is added.
  const float radians = Angle() / kDegrees;
  // The screen's up, turned with the travel: square to it, and pointing up the screen.
  _velocityG = Vec3(-std::sin(radians), std::cos(radians), 0) * gravity;
  // For travel to the left the angle is 180 degrees and its cosine -1, so the vector comes out
  // pointing down and is flipped.
  if (_velocityG.y < 0) _velocityG = -_velocityG;
  // A hop of no length, or at no speed, lands at once.
  const float flat = glm::length(Vec2(way));
  _totalT = speed > 0 ? flat / speed : 0;
  // This lift is cancelled exactly at the end of the flight. From (0,0) to (6,0) at speed 3 and
  // gravity 3 the flight takes 2 seconds and starts with velocity (3,3): after 1 second it is at
  // (3,1.5), after 2 at (6,0).
  _velocity += _velocityG * (_totalT * 0.5f);
}

float ParabolaMove::Angle() const {
  const float angle = UnsignedAngle(_velocity, Vec3(1, 0, 0));
  return _velocity.y < 0 ? -angle : angle;
}

void ParabolaMove::Start() {
  _isStart = true;
  _time = 0;
}

void ParabolaMove::Stop() {
  _isStart = false;
  _time = 0;
}

Vec3 ParabolaMove::Update() {
  // Holding the time at _totalT makes a long last frame end on the target instead of past it.
  _time = std::clamp(_time + GameUtils::GetDeltaTime(), 0.0f, _totalT);
  if (_totalT <= 0) return Vec3(Vec2(_targetPos), 0);
  const Vec3 p = _startPos + _velocity * _time - 0.5f * _velocityG * _time * _time;
  _position = Vec2(p);
  return Vec3(p.x, p.y, 0);
}

}  // namespace fern
