/*
 * Drives a slider with two tweens in turn: a very short one brings it to minValue, and its
 * completion starts the endless sweep. Both are kept in m_tween, so Update can pause or resume
 * whichever is current, according to whether the slider is being dragged.
 */
#include "ui/motion/tween_on_horizontal.h"

#include "platform/motion/ease.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "ui/widgets/slider_ex.h"

namespace fern {

void TweenOnHorizontal::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("slider", slider);
  fields("minValue", minValue);
  fields("maxValue", maxValue);
  fields("spaceTime", spaceTime);
}

void TweenOnHorizontal::Start() { StartTween(); }

void TweenOnHorizontal::StartTween() {
  if (!slider) return;
  // The sweep swings between the value it starts from and maxValue, so the slider must stand at
  // minValue first.
  m_tween = platform::TweenValue(*slider, minValue, 0.01f).SetTarget(this).OnComplete({this, [this] { StartSweep(); }});
}

void TweenOnHorizontal::StartSweep() {
  if (!slider) return;
  m_tween = platform::TweenValue(*slider, maxValue, spaceTime)
                .SetEase(platform::Ease::InOutQuad)
                .SetLoops(-1, platform::LoopType::Yoyo)
                .SetTarget(this);
}

void TweenOnHorizontal::Update() {
  if (!slider) return;
  if (slider->IsOnDrag()) return PauseTween();
  ContinueTween();
}

void TweenOnHorizontal::PauseTween() {
  if (m_tween.IsPlaying()) m_tween.Pause();
}

void TweenOnHorizontal::ContinueTween() {
  if (!m_tween.IsPlaying()) m_tween.Play();
}

}  // namespace fern
