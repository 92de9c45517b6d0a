#include "hud/parts/hud_slider.h"

#include <algorithm>
#include <cmath>
#include "base/format.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"

namespace fern {
namespace {

constexpr float kEmpty = 0.0001f;

// The whole part of total × fraction. A fraction such as 53/100 lies just below its true value as a float.
int Share(int total, float fraction) { return static_cast<int>(std::floor(total * (fraction * (1 + 1e-7)))); }

}  // namespace

void HUDSlider::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("SliderBg", SliderBg);
  fields("SliderFill", SliderFill);
  fields("Text", Text);
  fields("FillWidth", FillWidth);
  fields("Value", Value);
}

void HUDSlider::Update() { SetProgress(Value > 0 ? std::min(Value, 1.0f) : 0); }

void HUDSlider::SetProgress(float value) {
  if (progress == value) return;
  progress = value;
  WriteLabel();
  if (!SliderFill) return;

  const float fullWidth = FillWidth > 0 ? FillWidth : SliderBg ? SliderBg->Size().x : 0;
  SetFillAlpha(std::abs(value) < kEmpty ? 0 : 1);
  SliderFill->SetSize({value * fullWidth, SliderFill->Size().y});
  // The fill grows from the bar's left end, wherever its picture has its pivot.
  Vec3 position = SliderFill->GetNode().LocalPosition();
  position.x = -fullWidth / 2 - SliderFill->LocalBounds().x;
  SliderFill->GetNode().SetLocalPosition(position);
}

void HUDSlider::SetFillAlpha(float alpha) {
  if (SliderFill) SliderFill->color.a = alpha;
}

// The label follows the total and the progress, and is written anew only when one of them changes.
void HUDSlider::SetTotleNum(int value) {
  if (totleNum == value) return;
  totleNum = value;
  WriteLabel();
}

void HUDSlider::WriteLabel() {
  if (!Text) return;
  Text->SetText(totleNum != 0 ? Format("{0}/{1}", Share(totleNum, Progress()), totleNum)
                              : Format("{0}%", static_cast<float>(Share(1000, Progress())) * 0.1f));
}

}  // namespace fern
