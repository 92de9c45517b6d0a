/*
 * Paints a graphic under the tint, greying and clip that come down in the PaintState. Paint
 * settles the colour and the look, then chooses the windows of the view in which the subclass's
 * Draw may show. Most graphics get the clip itself, while one that draws outside masks gets the
 * area round it, or round the shape of a cut-out. The clips and the transform that it sets on the
 * draw list are undone before it returns.
 */
#include "platform/widgets/graphic.h"

#include <array>

#include "platform/draw/draw_list.h"
#include "platform/draw/picture.h"
#include "platform/scene/fields.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/paint_state.h"

namespace fern::platform {
namespace {

// The parts of the view above, below and beside a hole.
std::array<Rect, 4> Surroundings(const Rect& hole, const Rect& view) {
  // The strips reach to the union, so a hole that sticks out of the view gives an empty strip
  // rather than a negative one. A hole from 10 to 30 on both axes in a view of 100 by 100 gives y
  // 0 to 10 and 30 to 100 at full width, then x 0 to 10 and 30 to 100 between them.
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

  // Windows are in the space of the view, not of the node. Draw may run several times in one
  // Paint, once for each window that is not empty.
  const auto drawWithin = [&](const Rect& window) {
    if (window.width <= 0 || window.height <= 0) return;
    list.PushClip(window);
    Draw(list, tint, look);
    list.PopClip();
  };
  // A mask on the same node uses this graphic as its own picture. It may hide it, and otherwise
  // the graphic stays inside the clip even if its kind draws outside masks.
  const Mask* ownMask = GetNode().PeekComponent<Mask>();
  const bool masking = ownMask && ownMask->IsActiveAndEnabled();
  if (masking && !ownMask->ShowsGraphic()) return;
  if (!DrawsOutsideMasks() || masking) return drawWithin(*state.clip);
  if (!state.cutout || !state.cutout->shape) {
    for (const Rect& window : Surroundings(*state.clip, list.View())) drawWithin(window);
    return;
  }

  // Round a cut-out, the plain cover reaches up to its area, and within it the cover thins out where the shape is.
  const PaintState::Cutout& cutout = *state.cutout;
  for (const Rect& window : Surroundings(cutout.area, list.View())) drawWithin(window);
  const Rect inside = Intersection(cutout.area, list.View());
  if (inside.width <= 0 || inside.height <= 0) return;
  // The cut-out's area is in view space like the clip, so the node's transform is set aside while
  // it is drawn and put back afterwards.
  const Affine local = list.Transform();
  list.SetTransform(Affine());
  list.PushClip(inside);
  Look around = look;
  around.shading = Shading::Cutout;
  // The shape is sliced just when it has a border, so that its corners keep their proportions in a
  // stretched area.
  if (cutout.shape->border != Border()) {
    list.AddSliced(*cutout.shape, cutout.area, cutout.unitsPerPixel, tint, around);
  } else {
    list.AddPicture(cutout.shape, cutout.area, tint, around);
  }
  list.PopClip();
  list.SetTransform(local);
}

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("material", material);
  fields("hit", hit);
}

}  // namespace fern::platform
