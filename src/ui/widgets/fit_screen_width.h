#pragma once

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

// Shrinks a panel about its middle while it is wider than the screen leaves room for, as on a 4:3 screen, which is
// narrower than the 16:9 one that the windows are laid out for; so that its edges and its close button stay in sight.
// Where it fits, it keeps the scale that its template gave it.
class FitScreenWidth : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  float margin = 40;  // kept free at each side of the screen

  // The scale that a panel of this half width, whose middle stands this far from the screen's, is drawn at.
  static float ScaleFor(float halfWidth, float offset, float margin, float screenWidth);

 private:
  static constexpr float kSmallest = 0.5f;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void Fit();

  Vec3 authored{1, 1, 1};
};

}  // namespace fern
