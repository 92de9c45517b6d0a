/*
 * Turns presses into a drawn reaction. SetPressed tweens `pressDepth`, and Affect reads it at each
 * painting to shrink the control about its centre and darken it. With a target graphic the
 * darkening moves to a TargetShade on that node, which asks the control for PressShade.
 */
#include "platform/widgets/control.h"

#include "base/numbers.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/paint_state.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.18f;
constexpr float kPressedBrightness = 0.9f;

// Shades its node as the control whose target graphic it is is pressed.
class TargetShade : public Widget {
 public:
  void Affect(PaintState& state) const override {
    // A shade left on a former target does nothing, because the control no longer names its node.
    if (control && control->TargetGraphic().Get() == &GetNode()) state.tint = state.tint * control->PressShade();
  }

  Ref<Control> control;
};

}  // namespace

bool Control::IsUsable() const {
  return IsActiveAndEnabled() && interactable && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::OnPointerDown(PointerEvent&) { SetPressed(IsUsable()); }

void Control::OnPointerUp(PointerEvent&) { SetPressed(false); }

void Control::Affect(PaintState& state) const {
  if (greyWhenOff && !interactable) state.grey = true;
  if (pressDepth == 0 || pressScale == 1) return;

  // Unclamped, so that the overshoot of OutBack shows: at depth -0.1 a pressScale of 0.94 gives
  // 1.006.
  const float scale = LerpUnclamped(1.0f, pressScale, pressDepth);
  const Vec2 centre = GetRect().WorldBounds().Center();
  // The shift keeps the centre in place: at scale 0.94, 100 goes to 94 + 6 = 100.
  state.distortion = state.distortion * Affine::From(centre * (1 - scale), 0, Vec2(scale));
  if (!targetGraphic) state.tint = state.tint * PressShade();
}

Color Control::PressShade() const {
  if (pressDepth == 0 || pressScale == 1) return Color{1, 1, 1, 1};
  const float light = Lerp(1.0f, kPressedBrightness, pressDepth);
  return Color{light, light, light, 1};
}

void Control::SetTargetGraphic(const Ref<Node>& graphic) {
  targetGraphic = graphic;
  if (!graphic) return;
  TargetShade* shade = graphic->PeekComponent<TargetShade>();
  if (!shade) shade = graphic->AddComponent<TargetShade>().Get();
  shade->control = this;
}

void Control::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("pressScale", pressScale);
  fields("greyWhenOff", greyWhenOff);
}

void Control::OnDisable() {
  // A tween left running would go on writing `pressDepth` after the reset.
  reaction.Kill();
  pressed = false;
  pressDepth = 0;
}

void Control::SetPressed(bool value) {
  if (value == pressed) return;
  pressed = value;
  if (pressScale == 1) return;
  reaction.Kill();
  // Starts from the present depth, so a release halfway down does not jump.
  reaction = TweenRange(pressDepth, pressed ? 1 : 0, pressed ? kSinkSeconds : kRiseSeconds,
                        {this, [this](float depth) { pressDepth = depth; }})
                 .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
                 .SetUnscaled();
}

}  // namespace fern::platform
