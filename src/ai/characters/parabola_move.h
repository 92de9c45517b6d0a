#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

// A hop from one point to another, bulging towards the top of the screen: creatures jump over water with it, and
// shells fly with it.
class ParabolaMove : public Object {
 public:
  void Init(Vec3 startPos, Vec3 targetPos, float speed, float gravity);
  // Degrees between the direction of travel and the x axis, negative when it heads down the screen.
  float Angle() const;
  void Start();
  void Stop();
  bool IsStart() const { return _isStart; }
  // Advances by one frame and gives the new point, which reaches the target when the flight time is up.
  Vec3 Update();
  float TotalTime() const { return _totalT; }

 private:
  float _speed = 3;
  float _gravity = 3;
  Vec3 _startPos{0};
  Vec3 _targetPos{0};
  Vec3 _velocity{0};
  Vec3 _velocityG{0};
  Vec2 _position{0};
  float _totalT = 0;
  float _time = 0;
  bool _isStart = false;
};

}  // namespace fern
