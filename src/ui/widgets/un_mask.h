#pragma once

#include "platform/widgets/mask.h"

namespace fern {

// A cut-out: it takes the touches round its rect and lets those inside it through to what lies below, as a guide's
// dimmed screen does round the one thing that it points at.
class UnMask : public platform::Mask {
 public:
  bool AcceptsHit(Vec2 screenPoint, const platform::Camera* camera) const override;
};

}  // namespace fern
