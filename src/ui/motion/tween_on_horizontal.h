#pragma once

#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

class SliderEx;

// Sweeps a slider to and fro between two values for as long as this lives, holding still while a finger holds it.
class TweenOnHorizontal : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  Ref<SliderEx> slider;
  float minValue = 0.4f;
  float maxValue = 0.6f;
  float spaceTime = 0.38f;  // seconds for one sweep

 private:
  void Start() override;
  void Update() override;
  void StartTween();
  void StartSweep();
  void PauseTween();
  void ContinueTween();

  platform::Tween m_tween;
};

}  // namespace fern
