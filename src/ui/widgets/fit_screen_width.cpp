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
}

float FitScreenWidth::ScaleFor(float halfWidth, float offset, float margin, float screenWidth) {
  if (halfWidth <= 0) return 1;
  const float room = screenWidth / 2 - margin - std::abs(offset);
  return std::clamp(room / halfWidth, kSmallest, 1.f);
}

void FitScreenWidth::Awake() { authored = GetNode().LocalScale(); }

void FitScreenWidth::OnEnable() { Fit(); }

void FitScreenWidth::LateUpdate() { Fit(); }

void FitScreenWidth::Fit() {
  platform::Node& node = GetNode();
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  if (!rect) return;
  // The middle's distance from the parent's middle, which for a window is the screen's.
  float offset = node.LocalPosition().x + rect->LocalRect().Center().x * node.LocalScale().x;
  if (const Ref<platform::Node> parent = node.Parent()) {
    if (const platform::RectLayout* around = platform::RectLayout::Of(*parent))
      offset -= around->LocalRect().Center().x;
  }
  const float fit =
      ScaleFor(rect->Width() / 2 * authored.x, offset, margin, static_cast<float>(platform::Screen::Width()));
  const Vec3 scale(authored.x * fit, authored.y * fit, authored.z);
  if (scale != node.LocalScale()) node.SetLocalScale(scale);
}

}  // namespace fern
