#pragma once

#include <optional>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/draw/affine.h"

namespace fern::platform {

class Picture;

// What the nodes above a widget have done to its looks.
struct PaintState {
  Color tint;
  bool grey = false;
  Affine distortion;         // applied in the world, after the node's own transform
  std::optional<Rect> clip;  // in the world

  // A soft-edged hole in what draws outside the masks: the shape, stretched or sliced over its area, is left clear.
  struct Cutout {
    Rect area;  // in the world
    const Picture* shape = nullptr;
    float unitsPerPixel = 1;  // of the shape's border
  };
  std::optional<Cutout> cutout;  // from the nearest mask, when it gives one
};

}  // namespace fern::platform
