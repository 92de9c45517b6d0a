/*
 * Fades a canvas group round and round by chaining three tweens, each of which starts the next on
 * completion. tweenAlpha holds the current one, so Play can tell that a cycle is running and Stop
 * has just one tween to kill.
 */
#include "ui/motion/ui_fade_out_control.h"

#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/canvas_group.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void UIFadeOutControl::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("MaskSpr", MaskSpr);
  fields("durationTime", durationTime);
  fields("fadeInDegree", fadeInDegree);
  fields("fadeInTime", fadeInTime);
  fields("fadeOutDegree", fadeOutDegree);
  fields("fadeOutTime", fadeOutTime);
}

void UIFadeOutControl::Play() {
  if (!MaskSpr || tweenAlpha.IsPlaying()) return;
  MaskSpr->GetNode().SetActive(true);
  FadeIn();
}

// The cycle: in, out, in again, and round.
void UIFadeOutControl::FadeIn() {
  // Checked again at each step, since these also run from callbacks long after Play made its
  // check.
  if (!MaskSpr) return;
  tweenAlpha = platform::TweenFade(*MaskSpr, fadeInDegree, durationTime)
                   .SetTarget(this)
                   .OnComplete({this, &UIFadeOutControl::FadeOut});
}

void UIFadeOutControl::FadeOut() {
  if (!MaskSpr) return;
  tweenAlpha = platform::TweenFade(*MaskSpr, fadeOutDegree, fadeOutTime)
                   .SetTarget(this)
                   .OnComplete({this, &UIFadeOutControl::FadeBack});
}

// Leaves the mask at fadeInDegree already, so the FadeIn that follows changes nothing and acts as
// a pause of durationTime. With durationTime 2 and both other times 0.5, each later round holds
// for 2 s, fades out for 0.5 s and returns in 0.5 s.
void UIFadeOutControl::FadeBack() {
  if (!MaskSpr) return;
  tweenAlpha = platform::TweenFade(*MaskSpr, fadeInDegree, fadeInTime)
                   .SetTarget(this)
                   .OnComplete({this, &UIFadeOutControl::FadeIn});
}

void UIFadeOutControl::Stop() { tweenAlpha.Kill(); }

void UIFadeOutControl::Hide() {
  Stop();
  if (MaskSpr) MaskSpr->GetNode().SetActive(false);
}

// Only shows or hides the node; it neither starts nor kills the fade.
void UIFadeOutControl::SetArrowActive(bool active) {
  if (MaskSpr) UICommonTools::SetActive(Ref<platform::Node>(&MaskSpr->GetNode()), active);
}

}  // namespace fern
