#include "ui/widgets/fit_screen_width.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"

namespace fern {

void FitScreenWidth::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("margin", margin);
  fields("width", width);
}

float FitScreenWidth::ScaleFor(float halfWidth, float offset, float margin, float screenWidth) {
  if (halfWidth <= 0) return 1;
  const float room = screenWidth / 2 - margin - std::abs(offset);
  return std::clamp(room / halfWidth, kSmallest, 1.f);
}

void FitScreenWidth::OnEnable() {
  // A panel that stands on one that fits already is fitted with it.
  const Ref<platform::Node> parent = GetNode().Parent();
  nested = parent && parent->GetComponentInParent<FitScreenWidth>();
  Fit();
}

void FitScreenWidth::LateUpdate() { Fit(); }

void FitScreenWidth::Fit() {
  platform::Node& node = GetNode();
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  if (!rect) return;
  // A scale that someone else has set since is the one to fit from.
  if (node.LocalScale() != shown) base = node.LocalScale();
  // The middle's distance from the parent's middle, which for a window is the screen's. A width that the template
  // gives is that of a span round the node's own origin.
  float offset = node.LocalPosition().x + (width > 0 ? 0 : rect->LocalRect().Center().x * node.LocalScale().x);
  if (const Ref<platform::Node> parent = node.Parent()) {
    if (const platform::RectLayout* around = platform::RectLayout::Of(*parent))
      offset -= around->LocalRect().Center().x;
  }
  const float fit = nested ? 1
                           : ScaleFor((width > 0 ? width : rect->Width()) / 2 * base.x, offset, margin,
                                      static_cast<float>(platform::Screen::Width()));
  shown = Vec3(base.x * fit, base.y * fit, base.z);
  if (*shown != node.LocalScale()) node.SetLocalScale(*shown);
}

}  // namespace fern
