#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern::platform {

struct Bitmap;

// The edges of a picture, in pixels, that keep their size when it is sliced.
struct Border {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const Border&) const = default;
};

// A picture's measures, which are known without a window, and the way to its pixels, which are read when first drawn.
class Picture : public Object {
 public:
  using PixelSource = std::function<Bitmap()>;

  Picture(std::string pictureName, Vec2 pixelSize, PixelSource source);

  // The packed picture of this name, or none.
  static Ptr<Picture> Find(std::string_view name);
  // A new plain white picture of 4 by 4 pixels.
  static Ptr<Picture> White();
  static Ptr<Picture> FromBitmap(std::string name, Bitmap bitmap);

  const std::string& Name() const { return name; }
  // In pixels.
  Vec2 Size() const { return size; }
  // In units, with the pivot at the origin.
  Rect Bounds() const;

  Bitmap LoadPixels() const;
  // Whether the pixel at this point, a fraction of the size from the bottom left, shows. The opacity of every pixel is
  // read once, at the first question, and kept as one bit each; a picture whose pixels cannot be read shows all over.
  bool ShowsAt(Vec2 fraction) const;
  // Never shared by two pictures, even after one has gone.
  uint64_t Serial() const { return serial; }

  Vec2 pivot{0.5f, 0.5f};  // a fraction of the size, from the bottom left
  Border border;
  float pixelsPerUnit = 100;
  // When set, a sprite renderer draws these triangles in place of the whole rectangle. In pixels from the bottom left.
  std::vector<Vec2> shapeVertices;
  std::vector<int> shapeTriangles;

 private:
  std::string name;
  Vec2 size;
  PixelSource pixels;
  uint64_t serial;
  struct Mask {
    int width = 0;
    int height = 0;
    std::vector<bool> shown;
  };
  mutable std::optional<Mask> mask;
};

}  // namespace fern::platform
