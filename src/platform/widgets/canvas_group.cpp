/*
 * Multiplies its alpha into the paint state, so that nested groups fade together (0.5 inside 0.5
 * gives 0.25), and finds locks by walking from a node up to the root.
 */
#include "platform/widgets/canvas_group.h"

#include "base/numbers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/paint_state.h"

namespace fern::platform {

bool CanvasGroup::AllowsInteraction(const Node& node) {
  const CanvasGroup* group = node.PeekComponent<CanvasGroup>();
  // A disabled group locks nothing.
  if (group && group->Enabled() && !group->interactable) return false;
  return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::SetAlpha(float value) { alpha = Clamp01(value); }

void CanvasGroup::Affect(PaintState& state) const { state.tint.a *= alpha; }

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocksHits", blocksHits);
}

}  // namespace fern::platform
