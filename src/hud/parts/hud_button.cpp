/*
 * Shrinks a target node while it is pressed, eases it back on release, and passes a click to the
 * HUDComponent found through its parents. Start records the resting scale, and no tween runs
 * before that.
 */
#include "hud/parts/hud_button.h"

#include "hud/core/hud_component.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kPressSeconds = 0.18f;

}  // namespace

void HUDButton::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("IsShowClickTween", IsShowClickTween);
  fields("ClickTweenTarget", ClickTweenTarget);
}

void HUDButton::Start() {
  if (!ClickTweenTarget) ClickTweenTarget = &GetNode();
  restingScale = ClickTweenTarget->LocalScale();
}

void HUDButton::OnDisable() {
  tween.Kill();
  // Killing the tween midway would leave the target shrunk, so its scale is restored at once.
  if (restingScale && ClickTweenTarget) ClickTweenTarget->SetLocalScale(*restingScale);
}

void HUDButton::OnArticleGestureDown() { ScaleTo(kPressedScale, platform::Ease::OutQuart); }
void HUDButton::OnArticleGestureUp() { ScaleTo(1, platform::Ease::OutBack); }

void HUDButton::ScaleTo(float factor, platform::Ease ease) {
  if (!IsShowClickTween || !restingScale) return;
  tween.Kill();
  // The factor applies to the resting scale, not the current one, so quick presses do not add up.
  tween = platform::TweenScale(*ClickTweenTarget, *restingScale * factor, kPressSeconds).SetEase(ease);
}

void HUDButton::OnClick() {
  if (const auto hudComponent = GetNode().GetComponentInParent<HUDComponent>()) hudComponent->OnButtonClick(&GetNode());
}

}  // namespace fern
