#pragma once

#include <cstdint>
#include <string_view>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Image;
class Node;
}  // namespace platform

// Shows any item of the game by its id, fitted into a box: as a picture in `img`, or as a live figure under `obj`.
// UIElement::SetItem is the short form for the kit's item pieces.
class UIImageSizeHelper {
 public:
  using Image = Ref<platform::Image>;
  using Holder = Ref<platform::Node>;

  // A failure is logged, never thrown.
  static void SetImageSize(int ID, const Image& img, Vec3 localPosition, Vec2 targetSize, const Holder& obj = nullptr,
                           bool spinePause = false);
  // When `type` is a token, shows that token's icon instead.
  static void SetImageSize(int ID, int64_t type, const Image& img, Vec3 localPosition, Vec2 targetSize,
                           const Holder& obj = nullptr, bool spinePause = false);

  static void SetAreticleImage(const Image& img, std::string_view fileName, Vec3 localPosition, Vec2 targetSize);
  static void SetTextureImage(const Image& img, std::string_view fileName, std::string_view atlasName,
                              Vec3 localPosition, Vec2 targetSize);
  static void SetCreatureImage(int ID, std::string_view resName, const Holder& parent, Vec3 localPosition,
                               Vec2 targetSize, bool spinePause);
};

}  // namespace fern
