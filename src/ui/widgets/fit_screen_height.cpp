/*
 * Works out every frame, after the updates, how far a column must shrink to end above its parent's
 * bottom edge. Fit compares the line group's preferred height with the room below the column's
 * top, and ScaleFor turns the two into a factor on the base scale.
 */
#include "ui/widgets/fit_screen_height.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_layout.h"

namespace fern {

void FitScreenHeight::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("margin", margin);
}

float FitScreenHeight::ScaleFor(float needed, float room) {
  if (needed <= 0 || needed <= room) return 1;
  // Content of 1280 in a room of 1024 gives 0.8. Where the room is less than half of what is
  // needed, or negative, kSmallest holds.
  return std::clamp(room / needed, kSmallest, 1.f);
}

void FitScreenHeight::OnEnable() { Fit(); }

void FitScreenHeight::LateUpdate() { Fit(); }

void FitScreenHeight::Fit() {
  platform::Node& node = GetNode();
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  const Ref<platform::Node> parent = node.Parent();
  const platform::RectLayout* around = parent ? platform::RectLayout::Of(*parent) : nullptr;
  const Ref<platform::LineGroup> line = node.GetComponent<platform::LineGroup>();
  if (!rect || !around || !line) return;
  // A scale other than the one last set here came from elsewhere and becomes the new base. Fitting
  // from the base keeps the shrinking from adding up frame after frame; on the first run shown is
  // empty, so the base is always read.
  if (node.LocalScale() != shown) base = node.LocalScale();
  // In the parent's space, which for a main screen's panel is the screen's.
  const float top = node.LocalPosition().y + rect->LocalRect().Max().y * base.y;
  const float room = top - around->LocalRect().Min().y - margin;
  const float fit = ScaleFor(line->PreferredSize(platform::Axis::Y).value_or(0) * base.y, room);
  shown = Vec3(base.x * fit, base.y * fit, base.z);
  if (*shown != node.LocalScale()) node.SetLocalScale(*shown);
}

}  // namespace fern
