/*
 * Cuts a hole in a cover, for drawing in Affect and for touches in AcceptsHit. Both start from the
 * node's rect, but only the drawn area is widened by the soft edge.
 */
#include "ui/widgets/un_mask.h"

#include <cmath>

#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/paint_state.h"
#include "platform/widgets/rect_layout.h"

namespace fern {
namespace {

constexpr char kPlainShape[] = "tutorial_spot_box";

}  // namespace

void UnMask::Affect(platform::PaintState& state) const {
  Mask::Affect(state);
  const platform::Image* image = GetNode().PeekComponent<platform::Image>();
  Ptr<platform::Picture> shape = image ? image->Sprite() : nullptr;
  if (!shape) {
    if (!plainShape) plainShape = platform::Picture::Find(kPlainShape);
    shape = plainShape;
  }
  if (!shape) return;
  // The edge is given in interface units, so it is scaled like the rect; abs keeps it positive on
  // a mirrored node.
  const float scale = std::abs(GetNode().LossyScale().x) * state.distortion.Scale();
  const float edge = kSoftEdge * scale;
  const Rect bounds = state.distortion.Apply(GetRect().WorldBounds());
  // The edge is added on both sides: at scale 2 it is 80, so bounds 200 wide give an area 360
  // wide.
  state.cutout = platform::PaintState::Cutout{
      .area = {bounds.x - edge, bounds.y - edge, bounds.width + 2 * edge, bounds.height + 2 * edge},
      .shape = shape.Get(),
      .unitsPerPixel = scale};
}

bool UnMask::AcceptsHit(Vec2 screenPoint, const platform::Camera* camera) const {
  // While switched off there is no hole, so touches are accepted everywhere.
  if (!IsActiveAndEnabled()) return true;
  return !GetRect().ContainsScreenPoint(screenPoint, camera);
}

}  // namespace fern
