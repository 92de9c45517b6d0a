#pragma once

#include "base/geometry.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

// A waiting wheel that ticks round half a turn at a time, from upright each time it is shown.
class LoopRotate : public platform::Component {
 public:
  static constexpr float kHalfTurnSeconds = 1.6f;

 private:
  void OnEnable() override;
  void OnDisable() override { Reset(); }
  void Reset();

  platform::Tween m_tween;
};

// Turns steadily about the vertical, a hundred degrees a second.
class Rotate : public platform::Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

 private:
  void Start() override;
  void Update() override;

  Vec3 angle{0};
};

}  // namespace fern
