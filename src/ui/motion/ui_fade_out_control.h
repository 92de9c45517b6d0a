#pragma once

#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class CanvasGroup;
}

// A mask or an arrow that keeps fading in and out by its canvas group, until stopped.
class UIFadeOutControl : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // Refused without a mask or while it fades.
  void Play();
  // The mask stays as clear as it was.
  void Stop();
  void Hide();
  void SetArrowActive(bool active);

  Ref<platform::CanvasGroup> MaskSpr;
  float durationTime = 0;
  float fadeInDegree = 1;
  float fadeInTime = 0;
  float fadeOutDegree = 0;
  float fadeOutTime = 0;

 private:
  void FadeIn();
  void FadeOut();
  void FadeBack();

  platform::Tween tweenAlpha;
};

}  // namespace fern
