/*
 * Converts a world point to canvas units and tries two offset places for the panel before falling
 * back to position zero.
 */
#include "ui/widgets/auto_layout_in_screen.h"

#include "base/numbers.h"
#include "config/base_config.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

Vec2 Offset(RowId row) {
  return {static_cast<float>(BaseConfig(row).Int("Parameter1")), static_cast<float>(BaseConfig(row).Int("Parameter2"))};
}

}  // namespace

// In the units of the screen-sized canvas round the panel, from its bottom left.
void AutoLayoutInScreen::SetWorldPos(Vec3 worldPos) {
  platform::RectLayout& panel = *platform::RectLayout::Of(GetNode());
  const platform::RectLayout& screen = *platform::RectLayout::Of(*GetNode().Parent());
  const Ref<platform::Camera> camera = platform::Camera::Main();
  // Without a main camera the panel stays where it was.
  if (!camera) return;
  const Rect area = screen.LocalRect();
  const Vec2 pixel(camera->WorldToScreenPoint(worldPos));
  const Vec2 s = screen.ScreenToLocal(pixel, UIManager::GetInstance().UICamera().Get()) - area.Min();
  const Vec2 p = s + Offset(546);
  const Vec2 q = s + Offset(547);
  const Vec2 c(FloorToInt(area.width) / 2, FloorToInt(area.height) / 2);
  const Vec2 size = panel.SizeDelta();
  // On a canvas 1000 wide, a panel 200 wide with p.x at 290 would start at 90, less than the tenth
  // (100) kept free on the left.
  if (p.x - size.x < 0.1f * area.width) return panel.SetAnchoredPosition({0, 0});
  // Subtracting c measures from the canvas centre. With a 1000 by 2000 canvas, a 200 by 300 panel
  // and p at (600, 900), the result is (0, 50).
  if (p.y + size.y <= area.height) return panel.SetAnchoredPosition(p - c + Vec2(-size.x / 2, size.y / 2));
  if (q.y - size.y >= 0) return panel.SetAnchoredPosition(q - c + Vec2(-size.x / 2, -size.y / 2));
  panel.SetAnchoredPosition({0, 0});
}

}  // namespace fern
