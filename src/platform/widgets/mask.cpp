/*
 * Narrows the paint state that reaches a mask's node and keeps touches to the same rect; the clip
 * is the world bounds after the distortion from above.
 */
#include "platform/widgets/mask.h"

#include "platform/widgets/paint_state.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {

void Mask::Affect(PaintState& state) const {
  const Rect window = state.distortion.Apply(GetRect().WorldBounds());
  // Nested masks can only shrink the clip.
  state.clip = state.clip ? Intersection(*state.clip, window) : window;
  state.cutout.reset();
}

bool Mask::AcceptsHit(Vec2 screenPoint, const Camera* camera) const {
  return GetRect().ContainsScreenPoint(screenPoint, camera);
}

}  // namespace fern::platform
