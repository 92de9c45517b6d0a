#pragma once

#include <optional>

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

// Draws the buttons and bars of a screen that stands over a map smaller on a small window or a narrow screen, so that
// more of the map shows between them: on the "Panel" that covers the screen, which it makes as much larger as it
// scales it down, so that whatever is anchored to the screen's edges stays at them. On a phone-sized screen of 16:9 or
// wider it keeps the template's size. An inset that the screen's safe area gave the panel is kept.
class FitSmallScreen : public platform::Component {
 public:
  // The scale for a window so many pixels high whose logical screen is so wide.
  static float ScaleFor(float windowHeight, float screenWidth);

 private:
  static constexpr float kSmallest = 0.78f;

  void OnEnable() override;
  void LateUpdate() override;
  void Fit();

  Vec2 baseMin{0};  // the offsets without the fit
  Vec2 baseMax{0};
  struct Shown {
    Vec2 offsetMin;
    Vec2 offsetMax;
    float scale;
  };
  std::optional<Shown> shown;  // what the fit last set
};

}  // namespace fern
