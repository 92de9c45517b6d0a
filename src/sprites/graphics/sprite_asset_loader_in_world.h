#pragma once

#include <string_view>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
class SpriteRenderer;
}  // namespace platform

// Shows any item of the game by its id on a renderer in the world, fitted into a box of `targetSize` pixels.
class SpriteAssetLoader_InWorld {
 public:
  using Renderer = Ref<platform::SpriteRenderer>;

  // A figure goes under the renderer's node, on the given layer. A failure is logged, never thrown.
  static void LoadSpriteAsset(int ID, const Renderer& renderer, Vec3 localPosition, Vec2 targetSize,
                              std::string_view layerName, int orderInLayer, bool spinePause = false);

  static void SetAreticleImage(const Renderer& renderer, std::string_view fileName, Vec3 localPosition,
                               Vec2 targetSize);
  static void SetTextureImage(const Renderer& renderer, std::string_view fileName, std::string_view atlasName,
                              Vec3 localPosition, Vec2 targetSize);
  static void SetCreatureImage(int ID, std::string_view resName, const Ref<platform::Node>& parent, Vec3 localPosition,
                               Vec2 targetSize, std::string_view layerName, int orderInLayer, bool spinePause);
};

}  // namespace fern
