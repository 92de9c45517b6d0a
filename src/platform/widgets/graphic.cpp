#include "platform/widgets/graphic.h"

#include <array>

#include "platform/draw/draw_list.h"
#include "platform/scene/fields.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/paint_state.h"

namespace fern::platform {
namespace {

// The parts of the view above, below and beside a hole.
std::array<Rect, 4> Surroundings(const Rect& hole, const Rect& view) {
  const Rect all = Union(hole, view);
  return {Rect::FromCorners(all.Min(), {all.Max().x, hole.y}), Rect::FromCorners({all.x, hole.Max().y}, all.Max()),
          Rect::FromCorners({all.x, hole.y}, {hole.x, hole.Max().y}),
          Rect::FromCorners({hole.Max().x, hole.y}, {all.Max().x, hole.Max().y})};
}

}  // namespace

void Graphic::Paint(DrawList& list, const PaintState& state) {
  const Color tint = color * state.tint;
  if (tint.a <= 0) return;
  Look look = LookOf(material);
  if (state.grey) look.shading = Shading::Grey;
  if (!state.clip) return Draw(list, tint, look);

  const auto drawWithin = [&](const Rect& window) {
    if (window.width <= 0 || window.height <= 0) return;
    list.PushClip(window);
    Draw(list, tint, look);
    list.PopClip();
  };
  const Mask* ownMask = GetNode().PeekComponent<Mask>();
  if (!DrawsOutsideMasks() || (ownMask && ownMask->IsActiveAndEnabled())) return drawWithin(*state.clip);
  for (const Rect& window : Surroundings(*state.clip, list.View())) drawWithin(window);
}

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("material", material);
  fields("hit", hit);
}

}  // namespace fern::platform
