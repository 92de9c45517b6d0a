#include "ui/widgets/fit_small_screen.h"

#include <algorithm>

#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"

namespace fern {

namespace {

// A window this high or shorter draws the buttons at the smallest; one a phone's height high, at full size.
constexpr float kShortWindow = 640;
constexpr float kTallWindow = 1080;
// The screen the buttons were laid out for, and the narrowest one, where they shrink by kNarrowShrink more.
constexpr float kWideScreen = 1920;
constexpr float kNarrowScreen = 1440;
constexpr float kNarrowShrink = 0.12f;

// The window's height in pixels, from how many logical units a pixel is.
float WindowHeight() {
  const float unitsPerPixel = platform::Screen::FromWindow({1, 0}).x - platform::Screen::FromWindow({0, 0}).x;
  return unitsPerPixel > 0 ? platform::Screen::kHeight / unitsPerPixel : platform::Screen::kHeight;
}

}  // namespace

float FitSmallScreen::ScaleFor(float windowHeight, float screenWidth) {
  const float tall = std::clamp((windowHeight - kShortWindow) / (kTallWindow - kShortWindow), 0.f, 1.f);
  const float narrow = std::clamp((kWideScreen - screenWidth) / (kWideScreen - kNarrowScreen), 0.f, 1.f);
  const float byHeight = kSmallest + (1 - kSmallest) * tall;
  return std::clamp(byHeight * (1 - kNarrowShrink * narrow), kSmallest, 1.f);
}

void FitSmallScreen::OnEnable() { Fit(); }

void FitSmallScreen::LateUpdate() { Fit(); }

void FitSmallScreen::Fit() {
  platform::Node& node = GetNode();
  platform::RectLayout* rect = platform::RectLayout::Of(node);
  const Ref<platform::Node> parent = node.Parent();
  const platform::RectLayout* around = parent ? platform::RectLayout::Of(*parent) : nullptr;
  if (!rect || !around) return;
  // Offsets that someone else has set since, as the safe area's, are the ones to fit from.
  if (!shown || rect->OffsetMin() != shown->offsetMin || rect->OffsetMax() != shown->offsetMax) {
    baseMin = rect->OffsetMin();
    baseMax = rect->OffsetMax();
  }
  const float scale = ScaleFor(WindowHeight(), static_cast<float>(platform::Screen::Width()));
  // The panel covers what its offsets leave of the parent, at its full size; larger by the scale's inverse, and drawn
  // at that scale about its pivot, it covers the same.
  const Vec2 room = (rect->AnchorMax() - rect->AnchorMin()) * around->LocalRect().Size() + baseMax - baseMin;
  const Vec2 grow = room * (1 / scale - 1);
  const Vec2 pivot = rect->Pivot();
  const Shown fit{baseMin - pivot * grow, baseMax + (Vec2(1) - pivot) * grow, scale};
  if (shown && fit.offsetMin == shown->offsetMin && fit.offsetMax == shown->offsetMax && fit.scale == shown->scale &&
      node.LocalScale() == Vec3(scale, scale, 1))
    return;
  rect->SetOffsets(fit.offsetMin, fit.offsetMax);
  node.SetLocalScale(Vec3(scale, scale, 1));
  shown = fit;
}

}  // namespace fern
