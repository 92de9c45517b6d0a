#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"

namespace fern {

class AssetOperation;
namespace platform {
class Image;
class Picture;
class SpriteRenderer;
}  // namespace platform

// Puts a picture of an atlas on an image or a sprite renderer, once the atlas has loaded.
class AsyncImage : public Object {
 public:
  explicit AsyncImage(const Ref<platform::Image>& target) : image(target) {}
  explicit AsyncImage(const Ref<platform::SpriteRenderer>& target) : spriteRenderer(target) {}

  // Does nothing when that picture is the one last asked for.
  void SetSprite(std::string_view atlas, std::string_view sprite, const Action<>& onLoaded = {});
  // Clears the target and gives the atlas back, for good.
  void Dispose();

 private:
  void Show(const Ptr<platform::Picture>& picture);
  void ReleaseAtlas();

  Ref<platform::Image> image;
  Ref<platform::SpriteRenderer> spriteRenderer;
  Ptr<AssetOperation> ao;
  std::string atlasName;
  std::string spriteName;
  int requestCount = 0;
  bool disposed = false;
};

}  // namespace fern
