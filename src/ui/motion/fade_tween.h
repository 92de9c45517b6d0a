#pragma once

#include <vector>

#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class SpriteRenderer;
}

// Makes every sprite under its node blink between two opacities, such as the cells of a bar that is about to fill.
class FadeTween : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  void StartTween();
  // Leaves every sprite at the upper opacity, whatever it had before the blink.
  void StopTween();
  bool IsTweening() const { return m_tweening; }

  float m_loopTimeSpace = 3;  // seconds for a whole blink
  float m_alphaRangeMin = 0;
  float m_alphaRangeMax = 1;

 private:
  void Start() override { Collect(); }
  void Collect();

  std::vector<Ref<platform::SpriteRenderer>> m_renderers;
  std::vector<platform::Tween> m_tweens;  // one for each sprite
  bool m_tweening = false;
  bool m_alreadyInit = false;
};

}  // namespace fern
