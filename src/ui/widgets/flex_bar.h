#pragma once

#include <limits>

#include "platform/motion/ease.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class RectLayout;
}

// A side bar that slides off the screen and back at a tap on its arrow; given a time, it slides away by itself that
// long after it came out, and a tap while it is out starts that time again.
class FlexBar : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  void Flex();
  // Sends it away at once, and stops the count.
  void Release();
  // Puts it away without sliding, and stops the count: for a bar whose contents are about to change under it.
  void PutAway();

  Ref<platform::RectLayout> m_flexTarget;
  Ref<platform::Node> m_arrow;
  float OffsetX = -1028;
  float m_tweenTime = 0.38f;
  platform::Ease m_tweenEase = platform::Ease::InOutQuad;
  float m_endTime = 0;  // seconds out before it hides itself; 0 for never

 private:
  static constexpr float kOutWithin = 0.01f;
  static constexpr float kNotCounting = std::numeric_limits<float>::max();

  void Update() override;
  void CountDown(float deltaTime);
  void SlideTo(float x, float arrowAngle);

  platform::Tween m_tweener;
  float m_startTime = kNotCounting;
};

}  // namespace fern
