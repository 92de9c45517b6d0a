/*
 * Tells whether a sprite and its guidance arrow can both be seen, by comparing rectangles on the
 * screen. The renderers under each are projected through the main camera and joined into one area,
 * which is then held against the screen's bounds and the interface's parts. The checks run in
 * order and the first that fails gives the answer, so later ones rely on the earlier.
 */
#include "tests/support/in_sight.h"

#include <optional>

#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

// Where a node's drawings stand on the screen.
std::optional<Rect> OnScreen(const platform::Node& node) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  std::optional<Rect> area;
  for (const Ref<platform::Renderer>& renderer : node.GetComponentsInChildren<platform::Renderer>()) {
    // A renderer that is switched off must not widen the area; with none left the result stays
    // empty.
    if (!renderer->IsActiveAndEnabled()) continue;
    const Rect world = renderer->Bounds();
    const Vec2 low(camera->WorldToScreenPoint({world.Min(), 0}));
    const Vec2 high(camera->WorldToScreenPoint({world.Max(), 0}));
    // The projected corners are sorted on each axis, so the size cannot come out negative.
    const Rect part = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    area = area ? platform::Union(*area, part) : part;
  }
  return area;
}

// The casts cut fractions off: an edge at -0.4 is off the screen yet prints as 0.
std::string Describe(const Rect& rect) {
  return std::to_string(static_cast<int>(rect.x)) + "," + std::to_string(static_cast<int>(rect.y)) + " " +
         std::to_string(static_cast<int>(rect.width)) + "x" + std::to_string(static_cast<int>(rect.height));
}

}  // namespace

std::string HiddenFromThePlayer(int spriteID) {
  const Ptr<BaseSprite> sprite = GameServer::GetInstance().spriteProxy->GetSprite(spriteID);
  if (!sprite || !sprite->SpriteSceneObject()) return "gone";
  const Ptr<HUDBase> arrow = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(spriteID, HUDType::GuidanceArrow);
  if (!arrow || !arrow->IsShowing() || !arrow->HudObject() || !arrow->HudObject()->ActiveInHierarchy())
    return "no arrow";
  const std::optional<Rect> drawn = OnScreen(*sprite->SpriteSceneObject());
  const std::optional<Rect> pointing = OnScreen(*arrow->HudObject());
  if (!drawn || !pointing) return "nothing drawn";
  const Rect both = platform::Union(*drawn, *pointing);
  const Vec2 screen = platform::Screen::Size();
  // An edge exactly on the border still counts as inside.
  if (both.x < 0 || both.y < 0 || both.Max().x > screen.x || both.Max().y > screen.y)
    return "off the screen at " + Describe(both);
  for (const Rect& part : HUDManager::GetInstance().ScreenParts()) {
    // The sprite is tested first, so a part that covers both is reported as over the sprite.
    if (part.Overlaps(*drawn)) return "the sprite at " + Describe(*drawn) + " under " + Describe(part);
    if (part.Overlaps(*pointing)) return "the arrow at " + Describe(*pointing) + " under " + Describe(part);
  }
  return "";
}

}  // namespace fern
