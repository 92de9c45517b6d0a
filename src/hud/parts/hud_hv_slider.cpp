/*
 * Shows a value as a bar by resizing its fill along one axis.
 */
#include "hud/parts/hud_hv_slider.h"

#include <algorithm>
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace fern {

void HUDHVSlider::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("sliderFill", sliderFill);
  fields("type", type);
}

void HUDHVSlider::SetValue(float value) {
  if (!sliderFill) return;
  // The size at the first call counts as full; measuring again later would shrink the bar further
  // each time.
  if (!maxSize) maxSize = sliderFill->Size();
  const float share = value > 0 ? std::min(value, 1.0f) : 0;
  sliderFill->SetSize(*maxSize * (type == HUDHVSliderType::Horizontal ? Vec2(share, 1) : Vec2(1, share)));
}

}  // namespace fern
