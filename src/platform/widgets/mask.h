#pragma once

#include "platform/widgets/widget.h"

namespace fern::platform {

// Cuts drawing and touches, from its node down, to its rect. Masks nest.
class Mask : public Widget {
 public:
  void Affect(PaintState& state) const override;
  bool AcceptsHit(Vec2 screenPoint, const Camera* camera) const override;
  // Whether a graphic on the mask's own node draws, or only gives the mask its shape.
  virtual bool ShowsGraphic() const { return true; }
};

}  // namespace fern::platform
