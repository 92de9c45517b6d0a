#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/object.h"
#include "sprites/graphics/sprite_mount_data.h"

namespace fern {

namespace platform {
class Node;
class Picture;
}  // namespace platform

// How a picture sits in a box.
struct PositionInfo {
  float scale = 0;
  Vec2 offset;  // of its reference point from the box's centre
  Vec2 size;    // before the record's own scale
};

// Fits a picture or a figure into a box of `targetSize` pixels centred on `localPosition`. Nothing is placed without a
// node, or without usable bounds.
class SpriteBoundsHelper {
 public:
  using Node = Ref<platform::Node>;

  static std::optional<SpriteBoundsItem> SpriteToBounds(const Ptr<platform::Picture>& sprite);

  // An image on the canvas.
  static void SetImage(const Node& rect, const Ptr<platform::Picture>& sprite, Vec3 localPosition, Vec2 targetSize);
  static void SetImage(const Node& rect, const SpriteBoundsItem* data, Vec3 localPosition, Vec2 targetSize);
  // A skeleton, on the canvas or in the world.
  static void SetSpine(const Node& node, const SpriteBoundsItem* data, Vec3 localPosition, Vec2 targetSize);
  // Gives a canvas skeleton's rect the size and pivot of its figure.
  static void MatchRectWithSkeleton(const Node& node);
  // A picture in the world.
  static void SetSpriteRender(const Node& node, const Ptr<platform::Picture>& sprite, Vec3 localPosition,
                              Vec2 targetSize);
  static void SetSpriteRender(const Node& node, const SpriteBoundsItem* data, Vec3 localPosition, Vec2 targetSize);

  // All zero without bounds. Only the last gives its offset in world units.
  static PositionInfo CalculateImage(const SpriteBoundsItem* data, Vec2 targetSize);
  static PositionInfo CalculateSpine(const SpriteBoundsItem* data, Vec2 targetSize);
  static PositionInfo CalculateSpriteRender(const SpriteBoundsItem* data, Vec2 targetSize);
  // 1 for an empty size.
  static float CalculateScale(Vec2 originSize, Vec2 targetSize);
};

}  // namespace fern
