#include "platform/draw/picture.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/assets/asset_store.h"
#include "platform/draw/bitmap.h"

namespace fern::platform {

namespace {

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
  return Make<Picture>(std::move(name), size, [kept = std::move(bitmap)] { return kept; });
}

Rect Picture::Bounds() const {
  const float width = size.x / pixelsPerUnit;
  const float height = size.y / pixelsPerUnit;
  return {-pivot.x * width, -pivot.y * height, width, height};
}

Bitmap Picture::LoadPixels() const { return pixels(); }

}  // namespace fern::platform
