/*
 * Draws a picture, or plain colour, over a rect, whole or in part. Draw sorts out the cases:
 * nothing to show, the whole image, a straight part cut by a clip, or a sector built from
 * triangles. Area fixes the rectangle that all of them share, and DrawWhole picks the way the
 * picture covers it. The picture's size also serves layout as the preferred size.
 */
#include "platform/widgets/image.h"

#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "base/numbers.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/picture.h"
#include "platform/scene/fields.h"
#include "platform/widgets/insets.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {
namespace {

// The origin moves first, while width and height are still whole. With x 0, width 200 and amount
// 0.25 from the right, x becomes 150 and the width 50. Left and bottom keep the origin, as y runs
// upwards.
Rect FilledPart(Rect area, FillFrom from, float amount) {
  if (from == FillFrom::Right) area.x += area.width * (1 - amount);
  if (from == FillFrom::Top) area.y += area.height * (1 - amount);
  (from == FillFrom::Left || from == FillFrom::Right ? area.width : area.height) *= amount;
  return area;
}

// Where a ray from the middle of the unit square meets its edge, after a share of a clockwise turn from the top.
Vec2 EdgeAt(float turn) {
  // Sine goes to x and cosine to y, so turn 0 points up and the angle grows clockwise. Dividing by
  // the longer component puts the point on the edge: turn 0 gives (0.5, 1), 0.125 the corner (1,
  // 1) and 0.25 gives (1, 0.5).
  const Vec2 ray(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
  return Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

void Image::SetSprite(const Ptr<Picture>& value) {
  if (value == sprite) return;
  sprite = value;
  if (GetRect().FitsContent(Axis::X) || GetRect().FitsContent(Axis::Y)) RequestLayout(GetNode());
}

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->Size());
}

void Image::SetFillAmount(float value) { fillAmount = Clamp01(value); }

std::optional<float> Image::PreferredSize(Axis axis) const {
  if (!sprite) return std::nullopt;
  return Along(sprite->Size(), axis);
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("mode", mode);
  fields("borderScale", borderScale);
  fields("fillAmount", fillAmount);
  fields("fillFrom", fillFrom);
}

void Image::Draw(DrawList& list, Color tint, const Look& look) {
  const Rect area = Area();
  // Describe hands out fillAmount past the clamp in SetFillAmount, so the tests here and below
  // take any value: zero, negative and NaN draw nothing, and anything from 1 up draws the whole.
  if (area.width <= 0 || area.height <= 0 || !(fillAmount > 0) || !list.IsVisible(area)) return;
  if (fillAmount >= 1) return DrawWhole(list, tint, look);
  if (fillFrom == FillFrom::Radial) return DrawSector(list, tint, look);

  // The whole image is drawn under a clip instead of into a smaller rect, so the picture is cut
  // and not squeezed. The clip is in view space, hence the transform.
  list.PushClip(list.Transform().Apply(FilledPart(area, fillFrom, fillAmount)));
  DrawWhole(list, tint, look);
  list.PopClip();
}

Rect Image::Area() const {
  const Rect rect = GetRect().LocalRect();
  if (mode != ImageMode::Contain || !sprite) return rect;
  // The smaller zoom lets the picture fit both ways. A 50 by 50 picture in a 200 by 100 rect has
  // zooms 4 and 2, so it covers 100 by 100 round the centre.
  const Vec2 zoom = rect.Size() / sprite->Size();
  const Vec2 half = sprite->Size() * std::min(zoom.x, zoom.y) / 2.0f;
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::DrawWhole(DrawList& list, Color tint, const Look& look) const {
  if (!sprite) return list.AddPicture(nullptr, Area(), tint, look);
  if (mode == ImageMode::Tiled) return list.AddTiled(*sprite, Area(), borderScale, tint, look);
  // Contain and Stretch fall through to the plain call below; for Contain, Area has already done
  // the fitting.
  const bool sliced = mode == ImageMode::Sliced || (mode == ImageMode::Auto && sprite->border != Border());
  if (sliced) return list.AddSliced(*sprite, Area(), borderScale, tint, look);
  list.AddPicture(sprite.Get(), Area(), tint, look);
}

void Image::DrawSector(DrawList& list, Color tint, const Look& look) const {
  // The corners of the square lie at odd eighths of a turn. With a point at each eighth, the
  // straight sides of the triangles follow the edge and cut off no corner.
  constexpr float kEighth = 0.125f;
  const Rect area = Area();
  std::vector<Vertex> fan;
  const auto add = [&](Vec2 uv) { fan.push_back({area.Min() + area.Size() * uv, uv, tint}); };
  // The centre is vertex 0, which every triangle shares. An amount of 0.3 adds points at 0, 0.125,
  // 0.25 and 0.3, so five vertices make three triangles.
  add(Vec2(0.5f));
  for (float turn = 0; turn < fillAmount; turn += kEighth) add(EdgeAt(turn));
  add(EdgeAt(fillAmount));

  std::vector<int> triangles;
  for (int i = 2; i < Count(fan); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
  list.AddTriangles(sprite.Get(), fan, triangles, look);
}

}  // namespace fern::platform
