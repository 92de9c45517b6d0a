/*
 * Shrinks a target while its button is pressed and restores it on release. Start records the
 * resting scale and hooks the pointer events, and Update watches for the control being disabled in
 * mid-press. All scaling goes through ScaleTo.
 */
#include "ui/motion/button_scale_tween.h"

#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/control.h"
#include "platform/widgets/event_trigger.h"

namespace fern {

using platform::PointerEvent;
using platform::TriggerType;

void ButtonScaleTween::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("m_TargetTransform", m_TargetTransform);
  fields("ExpandEase", ExpandEase);
  fields("NarrowMultiple", NarrowMultiple);
  fields("NarrowEase", NarrowEase);
  fields("TweenTime", TweenTime);
  fields("HalfTweenTime", HalfTweenTime);
}

void ButtonScaleTween::Start() {
  m_targetLocalScale = Target().LocalScale();
  m_selectable = GetNode().GetComponent<platform::Control>();
  if (m_selectable) buttonInteractableOfLastFrame = m_selectable->Interactable();
  if (const auto trigger = GetNode().GetComponent<platform::EventTrigger>()) {
    trigger->Add(TriggerType::PointerDown, {this, &ButtonScaleTween::OnPointerDown});
    trigger->Add(TriggerType::PointerUp, {this, &ButtonScaleTween::OnPointerUp});
  }
  // Replaces whatever the field held: a TweenTime of 0.2 gives 0.1.
  HalfTweenTime = TweenTime / 2;
}

bool ButtonScaleTween::Ignores() const {
  return !Enabled() || (m_selectable && (!m_selectable->Interactable() || !m_selectable->Enabled()));
}

void ButtonScaleTween::ScaleTo(Vec3 scale, float seconds, platform::Ease ease) {
  // The old tween must go first, or two would drive the same scale.
  if (m_tween.IsPlaying()) m_tween.Kill();
  m_tween = platform::TweenScale(Target(), scale, seconds).SetEase(ease).SetTarget(this);
}

void ButtonScaleTween::OnPointerDown(PointerEvent&) {
  // Multiplies the resting scale, not the current one, so quick repeated presses do not shrink the
  // target further.
  if (!Ignores()) ScaleTo(m_targetLocalScale * NarrowMultiple, TweenTime, NarrowEase);
}

void ButtonScaleTween::OnPointerUp(PointerEvent&) {
  if (!Ignores()) ScaleTo(m_targetLocalScale, TweenTime, ExpandEase);
}

void ButtonScaleTween::Update() {
  if (!m_selectable) return;
  const bool interactable = m_selectable->Interactable();
  // Once the control stops being interactable, OnPointerUp is ignored, so a held button would stay
  // small without this. Only the change triggers it, not each frame spent disabled.
  if (buttonInteractableOfLastFrame && !interactable) ScaleTo(m_targetLocalScale, HalfTweenTime, ExpandEase);
  buttonInteractableOfLastFrame = interactable;
}

}  // namespace fern
