#pragma once

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

// Places a panel beside a point of the world: above it and to its left, or else below it, or in the middle of the
// screen when it would not fit. The two offsets are settings (base configuration rows 546 and 547).
class AutoLayoutInScreen : public platform::Component {
 public:
  void SetWorldPos(Vec3 worldPos);
};

}  // namespace fern
