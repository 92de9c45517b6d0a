#include "platform/widgets/control.h"

#include "base/numbers.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/paint_state.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.18f;
constexpr float kPressedBrightness = 0.9f;

}  // namespace

bool Control::IsUsable() const {
  return IsActiveAndEnabled() && interactable && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::OnPointerDown(PointerEvent&) { SetPressed(IsUsable()); }

void Control::OnPointerUp(PointerEvent&) { SetPressed(false); }

void Control::Affect(PaintState& state) const {
  if (greyWhenOff && !interactable) state.grey = true;
  if (pressDepth == 0 || pressScale == 1) return;

  const float scale = LerpUnclamped(1.0f, pressScale, pressDepth);
  const float light = Lerp(1.0f, kPressedBrightness, pressDepth);
  const Vec2 centre = GetRect().WorldBounds().Center();
  state.distortion = state.distortion * Affine::From(centre * (1 - scale), 0, Vec2(scale));
  state.tint = state.tint * Color{light, light, light, 1};
}

void Control::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("pressScale", pressScale);
  fields("greyWhenOff", greyWhenOff);
}

void Control::OnDisable() {
  reaction.Kill();
  pressed = false;
  pressDepth = 0;
}

void Control::SetPressed(bool value) {
  if (value == pressed) return;
  pressed = value;
  if (pressScale == 1) return;
  reaction.Kill();
  reaction = TweenRange(pressDepth, pressed ? 1 : 0, pressed ? kSinkSeconds : kRiseSeconds,
                        {this, [this](float depth) { pressDepth = depth; }})
                 .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
                 .SetUnscaled();
}

}  // namespace fern::platform
