#pragma once

#include "platform/motion/ease.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

// A pulse: the target grows and shrinks again about its full size.
class ZoomSmallAndLarge : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // -1 pulses `FloatTimes` times. A pulse that runs already goes on beside the new one.
  void StartZoom(int times = -1);
  // Back to full size.
  void StopZoom();

  Ref<platform::Node> ZoomTarget;  // its own node when empty
  int FloatTimes = platform::kEndlessLoops;
  platform::Ease m_EaseType = platform::Ease::InOutQuad;
  float m_PeriodTime = 1;
  float m_Multiple = 1.2f;
  bool PlayOnStart = true;

 private:
  void Start() override;
  platform::Node& Target() const { return ZoomTarget ? *ZoomTarget : GetNode(); }

  platform::Tween m_tweener;
};

}  // namespace fern
