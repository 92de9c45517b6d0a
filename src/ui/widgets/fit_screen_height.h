#pragma once

#include <optional>

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

// Shrinks a column that hangs from the top of the screen while what it holds runs past the bottom, as when every offer
// pack shows at once; where it fits, it keeps the scale that its template gives it. The column's pivot is its top,
// which stays where it is.
class FitScreenHeight : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  float margin = 16;  // kept free above the bottom of the screen

  // The scale at which this much content fits in that much room.
  static float ScaleFor(float needed, float room);

 private:
  static constexpr float kSmallest = 0.5f;

  void OnEnable() override;
  void LateUpdate() override;
  void Fit();

  Vec3 base{1, 1, 1};         // the scale without the fit
  std::optional<Vec3> shown;  // the scale that the fit last set
};

}  // namespace fern
