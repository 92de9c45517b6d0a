/*
 * Keeps a picture's measures apart from its pixels, which come from a function handed to the
 * constructor. LoadPixels calls that function each time and keeps nothing, so callers that need
 * the pixels often should hold on to them. FromBitmap wraps a bitmap already in memory in such a
 * function. ShowsAt loads the pixels once and answers from a mask after that.
 */
#include "platform/draw/picture.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include "platform/assets/asset_store.h"
#include "platform/draw/bitmap.h"

namespace fern::platform {

namespace {

// Atomic, so that pictures made on different threads still get different serials. The first one is
// 1.
std::atomic<uint64_t> lastSerial;

}  // namespace

Picture::Picture(std::string pictureName, Vec2 pixelSize, PixelSource source)
    : name(std::move(pictureName)), size(pixelSize), pixels(std::move(source)), serial(++lastSerial) {}

Ptr<Picture> Picture::Find(std::string_view name) { return AssetStore::Load<Picture>(name); }

Ptr<Picture> Picture::White() {
  Bitmap bitmap(4, 4);
  std::ranges::fill(bitmap.bytes, 255);
  return FromBitmap("white", std::move(bitmap));
}

Ptr<Picture> Picture::FromBitmap(std::string name, Bitmap bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  // The function keeps its bitmap and hands out a copy, so it can be called more than once.
  return Make<Picture>(std::move(name), size, [kept = std::move(bitmap)] { return kept; });
}

Rect Picture::Bounds() const {
  const float width = size.x / pixelsPerUnit;
  const float height = size.y / pixelsPerUnit;
  // A picture of 200 by 100 pixels at 100 pixels a unit, with its pivot in the middle, gives {-1,
  // -0.5, 2, 1}.
  return {-pivot.x * width, -pivot.y * height, width, height};
}

Bitmap Picture::LoadPixels() const { return pixels(); }

bool Picture::ShowsAt(Vec2 fraction) const {
  // Below this opacity a pixel is the soft fringe of an edge, which the eye does not take for the picture.
  constexpr uint8_t kShown = 32;
  if (!mask) {
    // Set before the loading starts, so that a failure is remembered too and not tried again at
    // every question.
    mask = Mask{};
    try {
      const Bitmap bitmap = LoadPixels();
      mask->width = bitmap.width;
      mask->height = bitmap.height;
      mask->shown.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
      for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
          mask->shown[static_cast<size_t>(y) * bitmap.width + x] = bitmap.At(x, y)[3] >= kShown;
        }
      }
    } catch (const std::exception&) {
      // An empty mask stands for "shows everywhere", so one filled only in part must not remain.
      mask->shown.clear();
    }
  }
  if (mask->shown.empty()) return true;
  if (fraction.x < 0 || fraction.x >= 1 || fraction.y < 0 || fraction.y >= 1) return false;
  const int x = std::min(static_cast<int>(fraction.x * mask->width), mask->width - 1);
  // The fraction counts from the bottom and the rows from the top. In a picture 4 pixels high, 0
  // gives 4, which is held to row 3, the lowest.
  const int row = std::min(static_cast<int>((1 - fraction.y) * mask->height), mask->height - 1);  // top row first
  return mask->shown[static_cast<size_t>(row) * mask->width + x];
}

}  // namespace fern::platform
