#pragma once

#include <vector>

#include "base/color.h"
#include "platform/draw/renderer.h"

namespace fern::platform {

class Picture;

// A ribbon through a list of points. Its picture, if it has one, is stretched along it.
class LineRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;

  Rect LocalBounds() const override { return kEverywhere; }
  void Draw(DrawList& list) override;

  std::vector<Vec3> positions;
  bool useWorldSpace = false;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
  Ptr<Picture> picture;
};

}  // namespace fern::platform
