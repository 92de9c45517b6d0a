#pragma once

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern::platform {

// A lattice of isometric diamonds on its node, which the tile maps below it draw on: x runs up to the right, y up to
// the left. A cell's own point is its bottom corner. A cell's z tells tiles apart and does not move them.
class Grid : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 cellSize{1, 0.5f, 1};
};

}  // namespace fern::platform
