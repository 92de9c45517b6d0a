#pragma once

#include "base/geometry.h"
#include "platform/motion/ease.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class Control;
class PointerEvent;
}  // namespace platform

// A button that shrinks a little under the finger and springs back when let go, or when it stops taking taps while
// held. Its node carries an EventTrigger, through which it hears the finger.
class ButtonScaleTween : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  void OnPointerDown(platform::PointerEvent& pointer);
  void OnPointerUp(platform::PointerEvent& pointer);

  Ref<platform::Node> m_TargetTransform;  // its own node when empty
  platform::Ease ExpandEase = platform::Ease::OutElastic;
  float NarrowMultiple = 0.92f;
  platform::Ease NarrowEase = platform::Ease::OutQuart;
  float TweenTime = 0.18f;
  float HalfTweenTime = 0.09f;  // half of TweenTime once it starts

 private:
  void Start() override;
  void Update() override;
  bool Ignores() const;
  void ScaleTo(Vec3 scale, float seconds, platform::Ease ease);
  platform::Node& Target() const { return m_TargetTransform ? *m_TargetTransform : GetNode(); }

  Vec3 m_targetLocalScale{1};
  Ref<platform::Control> m_selectable;
  platform::Tween m_tween;
  bool buttonInteractableOfLastFrame = true;
};

}  // namespace fern
