#pragma once

#include <optional>

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

// Shrinks a panel about its middle while it is wider than the screen leaves room for, as on a 4:3 screen, which is
// narrower than the 16:9 one that the windows are laid out for; so that its edges and its close button stay in sight.
// Where it fits, it keeps the scale that its template, or a clip that plays on it, gives it. On a popup's "Panel",
// which covers the screen, `width` names the width of what stands on it.
class FitScreenWidth : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  float margin = 40;  // kept free at each side of the screen
  float width = 0;    // of what is to fit, round the node's origin; 0 for the node's own

  // The scale that a panel of this half width, whose middle stands this far from the screen's, is drawn at.
  static float ScaleFor(float halfWidth, float offset, float margin, float screenWidth);

 private:
  static constexpr float kSmallest = 0.5f;

  void OnEnable() override;
  void LateUpdate() override;
  void Fit();

  Vec3 base{1, 1, 1};         // the scale without the fit
  std::optional<Vec3> shown;  // the scale that the fit last set
  bool nested = false;
};

}  // namespace fern
