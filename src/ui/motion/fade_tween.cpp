/*
 * Blinks sprites by looping an opacity tween on each. The sprites are gathered once, on Start or
 * at the first StartTween, and m_tweens runs parallel to them, so one index serves both. While
 * m_tweening is set a second start does nothing, and a stop without a start leaves the opacities
 * alone.
 */
#include "ui/motion/fade_tween.h"

#include "platform/draw/sprite_renderer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

void SetAlpha(platform::SpriteRenderer& sprite, float alpha) {
  Color color = sprite.color;
  color.a = alpha;
  sprite.color = color;
}

}  // namespace

void FadeTween::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("m_loopTimeSpace", m_loopTimeSpace);
  fields("m_alphaRangeMin", m_alphaRangeMin);
  fields("m_alphaRangeMax", m_alphaRangeMax);
}

void FadeTween::Collect() {
  if (std::exchange(m_alreadyInit, true)) return;
  m_renderers = GetNode().GetComponentsInChildren<platform::SpriteRenderer>(true);
  m_tweens.assign(m_renderers.size(), platform::Tween());
}

void FadeTween::StartTween() {
  Collect();
  if (m_tweening) return;
  for (size_t i = 0; i < m_renderers.size(); ++i) {
    m_tweens[i].Kill();
    if (!m_renderers[i]) continue;
    SetAlpha(*m_renderers[i], m_alphaRangeMax);
    // A yoyo loop runs one way per tween, so each leg gets half the time: 3 seconds give 1.5 down
    // to the lower opacity and 1.5 back up.
    m_tweens[i] = platform::TweenFade(*m_renderers[i], m_alphaRangeMin, m_loopTimeSpace / 2)
                      .SetEase(platform::Ease::InOutQuad)
                      .SetLoops(platform::kEndlessLoops, platform::LoopType::Yoyo)
                      .SetTarget(this);
  }
  m_tweening = true;
}

void FadeTween::StopTween() {
  if (m_tweening) {
    for (size_t i = 0; i < m_renderers.size(); ++i) {
      m_tweens[i].Kill();
      if (m_renderers[i]) SetAlpha(*m_renderers[i], m_alphaRangeMax);
    }
  }
  m_tweening = false;
}

}  // namespace fern
