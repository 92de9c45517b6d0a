#pragma once

#include "base/geometry.h"
#include "platform/motion/ease.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

// An idle bob: the target floats up and down about where it rests, and sideways too when given an x offset.
class FloatUpAndDown : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // Refused while it floats or while its object is inactive.
  void StartFloat();
  // Puts the target back where it rested when the float first started.
  void StopFloat();
  bool IsFloating() const { return m_tweener_Y.IsPlaying(); }

  Ref<platform::Node> FloatTarget;  // its own node when empty
  int FloatTimes = platform::kEndlessLoops;
  platform::Ease m_EaseType = platform::Ease::InOutQuad;
  float m_PeriodTime = 1.6f;
  float m_YOffset = 0.5f;
  float m_XOffset = 0;

 private:
  void Start() override { Capture(); }
  void Capture();
  platform::Node* Target() const;

  platform::Tween m_tweener_Y, m_tweener_X;
  Vec3 m_originalPos{0};
  bool captured = false;
};

}  // namespace fern
