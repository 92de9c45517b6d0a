/*
 * Fits a picture or skeleton into a pixel box and writes the result to its node. The setters check
 * the node and the bounds, then have Fit work out one uniform scale, the fitted size and the
 * pivot's offset from the box's centre. Canvas images take the result as a rect size, while
 * skeletons and world pictures take it as a node scale. Offsets stay in pixels on the canvas and
 * become world units elsewhere, and the bounds' own scale is applied last, to the size but never
 * to the offset.
 */
#include "sprites/graphics/sprite_bounds_helper.h"

#include <algorithm>

#include "core/logger.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/skeleton_graphic.h"

namespace fern {
namespace {

// A hundred pixels make one world unit, so an offset of 50 pixels moves a world node by 0.5.
constexpr float kUnitsPerPixel = 0.01f;

// Refuses an empty size here, since CalculateScale would answer 1 for it and the node would be
// placed unfitted.
bool Placeable(const SpriteBoundsItem* data) { return data && data->width >= 1 && data->hight >= 1 && data->scale > 0; }

// The fitted size, and where the pivot lies from the middle of the box.
PositionInfo Fit(const SpriteBoundsItem* data, Vec2 targetSize, bool byPivot) {
  if (!data) return {};
  PositionInfo info;
  // A 200x100 picture in a 100x100 box gets min(0.5, 1) = 0.5 and so a size of 100x50. With its
  // pivot at (0.5, 0) and no further shift, the offset is (0, -25): the pivot lies 25 pixels below
  // the centre.
  info.scale = SpriteBoundsHelper::CalculateScale({static_cast<float>(data->width), static_cast<float>(data->hight)},
                                                  targetSize);
  info.size = Vec2(static_cast<float>(data->width), static_cast<float>(data->hight)) * info.scale;
  // A pivot of 0.5 is the middle, hence the subtraction. Without byPivot only the record's extra
  // shift moves the picture.
  const Vec2 shift = byPivot ? Vec2(data->pivotX - 0.5f, data->pivotY - 0.5f) : Vec2();
  info.offset = info.size * (shift + Vec2(data->offsetPivotX, data->offsetPivotY));
  return info;
}

}  // namespace

std::optional<SpriteBoundsItem> SpriteBoundsHelper::SpriteToBounds(const Ptr<platform::Picture>& sprite) {
  if (!sprite) return std::nullopt;
  SpriteBoundsItem bounds;
  bounds.width = static_cast<int>(sprite->Size().x);
  bounds.hight = static_cast<int>(sprite->Size().y);
  bounds.pivotX = sprite->pivot.x;
  bounds.pivotY = sprite->pivot.y;
  return bounds;
}

void SpriteBoundsHelper::SetImage(const Node& rect, const Ptr<platform::Picture>& sprite, Vec3 localPosition,
                                  Vec2 targetSize) {
  if (!rect || !sprite) return;
  const std::optional<SpriteBoundsItem> bounds = SpriteToBounds(sprite);
  // The bounds live on this stack frame, so the pointer is good only for the length of the call.
  // They are never empty here, because the sprite was checked above.
  SetImage(rect, &*bounds, localPosition, targetSize);
}

void SpriteBoundsHelper::SetImage(const Node& rect, const SpriteBoundsItem* data, Vec3 localPosition, Vec2 targetSize) {
  if (!rect) return;
  if (!data) {
    Logger::LogError("SetImage: SpriteBoundsData is null");
    return;
  }
  platform::RectLayout* layout = platform::RectLayout::Of(*rect);
  if (!layout || !Placeable(data)) return;
  const PositionInfo info = CalculateImage(data, targetSize);
  layout->SetAnchoredPosition(info.offset + Vec2(localPosition));
  layout->SetSize(info.size * data->scale);
}

void SpriteBoundsHelper::SetSpine(const Node& node, const SpriteBoundsItem* data, Vec3 localPosition, Vec2 targetSize) {
  if (!node || !Placeable(data)) return;
  // Does nothing to a node without a rect, so world skeletons pass through unchanged.
  MatchRectWithSkeleton(node);
  const PositionInfo info = CalculateSpine(data, targetSize);
  if (platform::RectLayout* layout = platform::RectLayout::Of(*node)) {
    layout->SetAnchoredPosition(info.offset + Vec2(localPosition));
  } else {
    // Only the offset is in pixels here; localPosition is already in the node's own units and must
    // not be scaled.
    node->SetLocalPosition(Vec3(info.offset, 0) * kUnitsPerPixel + localPosition);
  }
  node->SetLocalScale(Vec3(info.scale * data->scale));
}

void SpriteBoundsHelper::MatchRectWithSkeleton(const Node& node) {
  if (!node) return;
  const Ref<platform::SkeletonGraphic> graphic = node->GetComponent<platform::SkeletonGraphic>();
  platform::RectLayout* layout = platform::RectLayout::Of(*node);
  if (!graphic || !layout) return;
  const Ptr<platform::SkeletonData>& data = graphic->GetSkeleton().Data();
  if (!data) return;
  const Rect bounds = data->Bounds();
  if (bounds.width <= 0 || bounds.height <= 0) return;
  layout->SetSize(bounds.Size());
  // The pivot is where the skeleton's origin falls within its bounds: a minimum of (-50, 0) and a
  // size of (100, 200) give (0.5, 0). The size check above keeps this division from meeting zero.
  layout->SetPivot(-bounds.Min() / bounds.Size());
}

void SpriteBoundsHelper::SetSpriteRender(const Node& node, const Ptr<platform::Picture>& sprite, Vec3 localPosition,
                                         Vec2 targetSize) {
  if (!node || !sprite) return;
  const std::optional<SpriteBoundsItem> bounds = SpriteToBounds(sprite);
  SetSpriteRender(node, &*bounds, localPosition, targetSize);
}

void SpriteBoundsHelper::SetSpriteRender(const Node& node, const SpriteBoundsItem* data, Vec3 localPosition,
                                         Vec2 targetSize) {
  if (!node || !Placeable(data)) return;
  const PositionInfo info = CalculateSpriteRender(data, targetSize);
  // CalculateSpriteRender has already turned the offset into world units, unlike CalculateSpine,
  // so it is not converted again.
  node->SetLocalPosition(Vec3(info.offset, 0) + localPosition);
  node->SetLocalScale(Vec3(info.scale * data->scale));
}

PositionInfo SpriteBoundsHelper::CalculateImage(const SpriteBoundsItem* data, Vec2 targetSize) {
  return Fit(data, targetSize, false);
}

PositionInfo SpriteBoundsHelper::CalculateSpine(const SpriteBoundsItem* data, Vec2 targetSize) {
  return Fit(data, targetSize, true);
}

PositionInfo SpriteBoundsHelper::CalculateSpriteRender(const SpriteBoundsItem* data, Vec2 targetSize) {
  PositionInfo info = Fit(data, targetSize, true);
  info.offset *= kUnitsPerPixel;
  return info;
}

float SpriteBoundsHelper::CalculateScale(Vec2 originSize, Vec2 targetSize) {
  if (originSize.x <= 0 || originSize.y <= 0) return 1;
  // The smaller ratio keeps the whole picture inside the box and its proportions intact; the other
  // axis may leave a margin.
  return std::min(targetSize.x / originSize.x, targetSize.y / originSize.y);
}

}  // namespace fern
