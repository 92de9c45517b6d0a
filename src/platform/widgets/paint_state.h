#pragma once

#include <optional>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/draw/affine.h"

namespace fern::platform {

// What the nodes above a widget have done to its looks.
struct PaintState {
  Color tint;
  bool grey = false;
  Affine distortion;         // applied in the world, after the node's own transform
  std::optional<Rect> clip;  // in the world
};

}  // namespace fern::platform
