#pragma once

#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/draw/bitmap.h"

namespace fern::pack {

// Pixels being worked on, placed against the origin of the picture that they will be part of. Here y runs down, and
// colours are multiplied by their opacity.
class Raster {
 public:
  Raster() = default;
  Raster(Vec2 topLeft, int rasterWidth, int rasterHeight);
  // With `pivot`, a fraction from the bottom left, on the origin.
  Raster(const platform::Bitmap& bitmap, Vec2 pivot);
  // A soft dark ellipse round the origin.
  static Raster GroundShadow(float shadowWidth);

  platform::Bitmap ToBitmap() const;
  Rect Area() const { return {corner.x, corner.y, static_cast<float>(width), static_cast<float>(height)}; }
  void Move(Vec2 offset) { corner += offset; }

  // The pixels of another area: cut, or filled with nothing.
  Raster Cropped(const Rect& area) const;
  // Without its empty rows and columns, but for a thin margin.
  Raster Trimmed() const;
  // Scaled, then turned anticlockwise, about the origin.
  Raster Transformed(Vec2 scale, float degrees) const;
  Raster Blurred(float radius) const;
  // The shape in one colour, grown by `spread` pixels all round.
  Raster Silhouette(Color color, float spread = 0) const;
  // This over the other, large enough for both.
  Raster Over(const Raster& below) const;

  // Gives each pixel's plain colour to `change`, and takes its answer.
  template <class Change>
  void Recolor(Change change) {
    for (Color& pixel : pixels) {
      if (pixel.a <= 0) continue;
      const Color color = change((pixel * (1 / pixel.a)).WithAlpha(pixel.a));
      pixel = color.WithAlpha(1) * color.a;
    }
  }
  // Of what shows, from 0 to 1.
  float MeanBrightness() const;

 private:
  Raster Padded(float margin) const;
  void Paint(const Raster& top);
  Color Sample(float x, float y) const;
  void BoxBlur(int radius, bool across);
  std::vector<float> DistancesFromShape() const;

  Vec2 corner{0, 0};
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

inline float Brightness(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

}  // namespace fern::pack
