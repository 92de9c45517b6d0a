/*
 * Holds a picture as float colours multiplied by their alpha, so that pixels can be added and
 * averaged without clear ones tinting the result. The corner says where the top left pixel lies
 * from the origin, with y downwards, and this lets rasters of different sizes be combined.
 * Cropping is the base of trimming, padding and stacking: it makes a clear raster of the wanted
 * area and paints the old one into it.
 */
#include "pack/art/raster.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/draw/affine.h"

namespace fern::pack {

using platform::Affine;
using platform::Bitmap;

namespace {

// Also serves as the starting distance of pixels that lie outside a shape.
constexpr int kLargestSide = 4096;
constexpr int kTrimMargin = 2;

// Rounds to the nearest byte and holds values outside 0 to 1 at the ends: 0.5 gives 128.
uint8_t ToByte(float share) { return share <= 0 ? 0 : share >= 1 ? 255 : static_cast<uint8_t>(share * 255 + 0.5f); }

void AddScaled(Color& sum, const Color& pixel, float factor) {
  sum.r += pixel.r * factor;
  sum.g += pixel.g * factor;
  sum.b += pixel.b * factor;
  sum.a += pixel.a * factor;
}

}  // namespace

Raster::Raster(Vec2 topLeft, int rasterWidth, int rasterHeight)
    : corner(topLeft), width(rasterWidth), height(rasterHeight) {
  // Checked before any memory is taken. A side of 0 is allowed and gives an empty raster.
  if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide) {
    throw ParseError("a picture can be at most 4096 pixels each way");
  }
  pixels.assign(static_cast<size_t>(width) * height, Color::Clear());
}

// The pivot is counted from the bottom and the corner from the top: 64 by 100 pixels with pivot
// (0.5, 0) put the corner at (-32, -100).
Raster::Raster(const Bitmap& bitmap, Vec2 pivot)
    : Raster({-pivot.x * bitmap.width, (pivot.y - 1) * bitmap.height}, bitmap.width, bitmap.height) {
  const uint8_t* in = bitmap.bytes.data();
  for (Color *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel, in += 4) {
    // Turns a byte into a share and multiplies it by alpha in one step.
    const float factor = in[3] / (255.0f * 255);
    *pixel = {in[0] * factor, in[1] * factor, in[2] * factor, in[3] / 255.0f};
  }
}

Raster Raster::GroundShadow(float shadowWidth) {
  // Half the sides of a flat ellipse about the origin: a width of 44 gives 22 across and 10 down.
  const Cell half(CeilToInt(shadowWidth / 2), CeilToInt(shadowWidth / 4.4f));
  Raster shadow(-half, half.x * 2, half.y * 2);
  for (int y = 0; y < shadow.height; ++y) {
    for (int x = 0; x < shadow.width; ++x) {
      // Depth is 0 at the rim and reaches 1 a little over half way out from the centre; the curve
      // below softens both ends. The shadow is at most 0.3 opaque.
      const float depth = Clamp01((1 - std::hypot((x + 0.5f) / half.x - 1, (y + 0.5f) / half.y - 1)) * 2.2f);
      shadow.pixels[y * shadow.width + x] = Color{0.06f, 0.14f, 0.08f, 1} * (0.3f * depth * depth * (3 - 2 * depth));
    }
  }
  return shadow;
}

Bitmap Raster::ToBitmap() const {
  Bitmap bitmap(width, height);
  uint8_t* out = bitmap.bytes.data();
  for (const Color *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel, out += 4) {
    out[3] = ToByte(pixel->a);
    // A clear pixel has no colour to recover, and dividing by its alpha would fail.
    if (out[3] == 0) continue;
    out[0] = ToByte(pixel->r / pixel->a);
    out[1] = ToByte(pixel->g / pixel->a);
    out[2] = ToByte(pixel->b / pixel->a);
  }
  return bitmap;
}

// The area may reach beyond the raster; what lies outside stays clear. The new sides must keep to
// the largest size.
Raster Raster::Cropped(const Rect& area) const {
  Raster result(area.Min(), RoundToInt(area.width), RoundToInt(area.height));
  result.Paint(*this);
  return result;
}

Raster Raster::Trimmed() const {
  Cell low(width, height);
  Cell high(0, 0);
  const Color* pixel = pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++pixel) {
      if (pixel->a <= 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x + 1), y + 1};
    }
  }
  // Any visible pixel sets this to at least 1, so 0 means that nothing is visible and there is
  // nothing to trim to.
  if (high.x == 0) return *this;
  return Cropped(Rect::FromCorners(corner + Vec2(low - kTrimMargin), corner + Vec2(high + kTrimMargin)));
}

Raster Raster::Transformed(Vec2 scale, float degrees) const {
  if (scale == Vec2(1, 1) && degrees == 0) return *this;
  const Affine forward = Affine::From({0, 0}, -degrees, scale);
  const Rect area = forward.Apply(Area());
  // The small allowance keeps rounding noise from adding a pixel: a width of 64.004 stays 64.
  Raster result(area.Min(), CeilToInt(area.width - 0.01f), CeilToInt(area.height - 0.01f));
  // Leads from a pixel of the result back to the source, so that every pixel gets a value and no
  // gaps appear.
  const Affine back = Affine{.origin = -corner} * forward.Inverse() * Affine{.origin = result.corner};

  // A pixel that covers several of the source's takes several samples.
  const int samples = Clamp(CeilToInt(back.Scale() - 0.3f), 1, 8);
  Color* pixel = result.pixels.data();
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x, ++pixel) {
      for (int i = 0; i < samples * samples; ++i) {
        // Spreads the samples evenly within the pixel: two each way lie at 0.25 and 0.75.
        const Vec2 at = back.Apply(Vec2(x + (i % samples + 0.5f) / samples, y + (i / samples + 0.5f) / samples));
        // Sample counts from the centres of pixels, hence the half.
        AddScaled(*pixel, Sample(at.x - 0.5f, at.y - 0.5f), 1.0f / (samples * samples));
      }
    }
  }
  return result;
}

// Two box blurs each way come near enough to a bell curve.
Raster Raster::Blurred(float radius) const {
  if (radius <= 0) return *this;
  // A radius of 6 gives boxes that reach 3 pixels to each side. Two passes carry colour 6 pixels
  // outwards, which is just the padding added below.
  const int box = std::max(1, RoundToInt(radius / 2));
  Raster result = Padded(2.0f * box);
  for (const bool across : {true, true, false, false}) result.BoxBlur(box, across);
  return result;
}

Raster Raster::Silhouette(Color color, float spread) const {
  Raster result = Padded(spread);
  const Color ink = color.WithAlpha(1) * color.a;
  const std::vector<float> distances = spread > 0 ? result.DistancesFromShape() : std::vector<float>();
  for (size_t i = 0; i < result.pixels.size(); ++i) {
    Color& pixel = result.pixels[i];
    // With a spread of 3, pixels up to distance 3 are full and the cover falls to nothing at 4.
    // Without a spread the shape keeps its own alpha.
    pixel = ink * (spread > 0 ? Clamp01(spread + 1 - distances[i]) : pixel.a);
  }
  return result;
}

Raster Raster::Over(const Raster& below) const {
  // The first layer of a picture is laid over an empty raster and comes back as it is.
  if (below.pixels.empty()) return *this;
  Raster result = below.Cropped(platform::Union(Area(), below.Area()));
  result.Paint(*this);
  return result;
}

float Raster::MeanBrightness() const {
  Color sum = Color::Clear();
  for (const Color& pixel : pixels) AddScaled(sum, pixel, 1);
  // Divided by the summed alpha, so clear pixels do not darken the mean; a raster with nothing
  // visible gives 0.
  return sum.a > 0 ? Brightness(sum) / sum.a : 0;
}

Raster Raster::Padded(float margin) const {
  // Whole steps keep the padded raster on the same pixel grid.
  const float whole = std::ceil(margin);
  return Cropped(Rect::FromCorners(corner - whole, Area().Max() + whole));
}

void Raster::Paint(const Raster& top) {
  // Rasters are lined up to the nearest whole pixel, so a fraction in a corner shifts nothing and
  // blurs nothing.
  const Cell shift(RoundToInt(top.corner.x - corner.x), RoundToInt(top.corner.y - corner.y));
  const int left = std::max(0, shift.x);
  const int right = std::min(width, shift.x + top.width);
  if (left >= right) return;
  for (int y = std::max(0, shift.y); y < std::min(height, shift.y + top.height); ++y) {
    const Color* from = &top.pixels[(y - shift.y) * top.width + left - shift.x];
    Color* to = &pixels[y * width + left];
    for (int x = left; x < right; ++x, ++from, ++to) {
      if (from->a <= 0) continue;
      Color mixed = *from;
      // What lies below shows through by the share that the top leaves free: a top alpha of 0.5
      // over 1 adds up to 1.
      if (to->a > 0) AddScaled(mixed, *to, 1 - from->a);
      *to = mixed;
    }
  }
}

// Blends the four nearest pixels by closeness: at x 2.25, column 2 counts 0.75 and column 3 counts
// 0.25. Neighbours outside count as clear, which softens the edges.
Color Raster::Sample(float x, float y) const {
  const int left = static_cast<int>(std::floor(x));
  const int top = static_cast<int>(std::floor(y));
  Color sum = Color::Clear();
  for (int row = top; row <= top + 1; ++row) {
    for (int column = left; column <= left + 1; ++column) {
      if (row < 0 || row >= height || column < 0 || column >= width) continue;
      AddScaled(sum, pixels.data()[row * width + column], (1 - std::abs(x - column)) * (1 - std::abs(y - row)));
    }
  }
  return sum;
}

void Raster::BoxBlur(int radius, bool across) {
  // The sum still needs the old values of pixels that have been overwritten.
  const std::vector<Color> source = pixels;
  const int length = across ? width : height;
  const int step = across ? 1 : width;
  const float share = 1.0f / (2 * radius + 1);
  for (int line = 0; line < (across ? height : width); ++line) {
    const int start = across ? line * width : line;
    const Color* in = source.data() + start;
    Color* out = pixels.data() + start;
    Color sum = Color::Clear();
    // Slides a window along the line, adding the pixel that enters and taking off the one that
    // leaves, so the cost does not grow with the radius. It starts early to fill the window: with
    // radius 1, step -1 adds pixel 0, and step 0 adds pixel 1 and writes the first result.
    for (int i = -radius; i < length; ++i) {
      if (i + radius < length) AddScaled(sum, in[(i + radius) * step], share);
      if (i >= 0) out[i * step] = sum;
      if (i >= radius) AddScaled(sum, in[(i - radius) * step], -share);
    }
  }
}

// A chamfer transform: one sweep down and one up. A part-covered pixel counts as partly away from the shape.
std::vector<float> Raster::DistancesFromShape() const {
  struct Step {
    int x, y;
    float length;
  };
  // The neighbours that a downward sweep has already passed, with their straight distances; the
  // upward sweep mirrors them.
  constexpr Step kSteps[] = {{-1, 0, 1},      {0, -1, 1},     {-1, -1, 1.41f}, {1, -1, 1.41f},
                             {-2, -1, 2.24f}, {2, -1, 2.24f}, {-1, -2, 2.24f}, {1, -2, 2.24f}};
  std::vector<float> distances;
  distances.reserve(pixels.size());
  // An alpha of 0.8 starts at distance 0.2. Fainter traces, up to 0.15, do not count as part of
  // the shape.
  for (const Color& pixel : pixels) distances.push_back(pixel.a > 0.15f ? 1 - pixel.a : kLargestSide);

  float* const map = distances.data();
  const int count = width * height;
  for (const int direction : {1, -1}) {
    for (int i = direction > 0 ? 0 : count - 1; i >= 0 && i < count; i += direction) {
      // No step is shorter than 1, so these distances cannot improve.
      if (map[i] <= 1) continue;
      for (const Step& step : kSteps) {
        const int x = i % width + step.x * direction;
        const int y = i / width + step.y * direction;
        if (x < 0 || x >= width || y < 0 || y >= height) continue;
        const float through = map[y * width + x] + step.length;
        if (through < map[i]) map[i] = through;
      }
    }
  }
  return distances;
}

}  // namespace fern::pack
