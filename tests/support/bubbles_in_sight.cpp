/*
 * Judges whether a player could see and tap a bubble, by comparing what is drawn on the screen
 * with what lies around it. OnScreen turns the sprite's own renderers into one screen box, and
 * Unfound tests that box against the screen's edges, widgets, clouds, the map cell beneath and the
 * other bubbles. The first obstacle met is returned as text for a test's message. The boxes come
 * from the main camera as it stands at the call.
 */
#include "tests/support/bubbles_in_sight.h"

#include <algorithm>

#include "base/format.h"
#include "map/global_grid.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"
#include "tests/support/map_queries.h"

namespace fern {

// The first grid lays 9 by 9 cells of ground; the second puts articles on the inner 7 by 7, 49 in
// all, and leaves the edge free.
std::string CrowdedMeadow(int article) {
  std::string level = "grid\n";
  for (int row = 0; row < 9; ++row) level += "  g g g g g g g g g\n";
  level += "g dead=tile_dead_1 ground=tile_grass_1\ngrid\n";
  for (int row = 0; row < 9; ++row) level += row == 0 || row == 8 ? "  . . . . . . . . .\n" : "  . a a a a a a a .\n";
  return level + Format("a article={0}\n", article);
}

// Whether the part is drawn by a widget that hangs on the sprite, as the arrow that points at a bubble, rather than
// by the sprite itself.
bool OfAWidget(const platform::Node& part, const platform::Node& sprite) {
  // Climbs from the part's parent and stops at the sprite, so a HUD_ name on the sprite itself or
  // above it does not count.
  for (Ref<platform::Node> node = part.Parent(); node && node.Get() != &sprite; node = node->Parent()) {
    if (node->Name().starts_with("HUD_")) return true;
  }
  return false;
}

Rect OnScreen(const BaseSprite& bubble) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  // The corners start inverted, so the first renderer counted sets both and later ones only widen
  // the box.
  Vec2 low(1e9f), high(-1e9f);
  const platform::Node& sprite = *bubble.SpriteSceneObject();
  for (const auto& renderer : sprite.GetComponentsInChildren<platform::Renderer>()) {
    if (OfAWidget(renderer->GetNode(), sprite)) continue;
    const Rect world = renderer->Bounds();
    low = glm::min(low, Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))));
    high = glm::max(high, Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0))));
  }
  return Rect::FromCorners(low, high);
}

namespace {

// The clouds over the locked cells as they are drawn on the screen: each picture is about as round as its box.
std::vector<Rect> CloudsOnScreen() {
  std::vector<Rect> clouds;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  for (const platform::Renderer* renderer : platform::Renderer::Within(camera->View())) {
    const std::string& layer = renderer->SortingLayerName();
    if (layer != "LockCloudLayer" && layer != "PreviewCloudLayer") continue;
    const Rect world = renderer->Bounds();
    clouds.push_back(Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                                       Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0)))));
  }
  return clouds;
}

// Scales the offset from the centre by the half sizes, so the oval becomes a unit circle. In a box
// from 0,0 to 100,50 the point 90,45 gives 0.8 and 0.8, and 0.64 + 0.64 is over 1: the corner is
// outside.
bool InOval(Vec2 point, const Rect& box) {
  const Vec2 radius = box.Size() / 2.0f;
  const Vec2 off = (point - box.Min() - radius) / radius;
  return off.x * off.x + off.y * off.y < 1;
}

}  // namespace

std::optional<std::string> Unfound(const BaseSprite& bubble, const std::vector<Ptr<BaseSprite>>& all) {
  const Rect area = OnScreen(bubble);
  const Vec2 screen = platform::Screen::Size();
  const std::vector<Rect> clouds = CloudsOnScreen();
  if (area.x < 0 || area.y < 0 || area.Max().x > screen.x || area.Max().y > screen.y) {
    return Format("off the screen, at {0},{1} to {2},{3}", area.x, area.y, area.Max().x, area.Max().y);
  }
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      // Samples 25 points at 10, 30, 50, 70 and 90 percent of each side; a box from x 100 to 300
      // is probed at 120, 160, 200, 240 and 280.
      const Vec2 point = area.Min() + area.Size() * Vec2(0.1f + 0.2f * i, 0.1f + 0.2f * j);
      if (std::ranges::any_of(platform::HitTestAll(point), [](const platform::Hit& hit) { return hit.isWidget; }))
        return Format("under a button at {0},{1}", point.x, point.y);
      if (std::ranges::any_of(clouds, [&](const Rect& cloud) { return InOval(point, cloud); }))
        return Format("under a cloud at {0},{1}", point.x, point.y);
    }
  }
  const Cell cell = GlobalGrid::ConvertWorldToCell(bubble.Position());
  if (TableIdAt(cell) != 0) return Format("over the article {0} at {1}", TableIdAt(cell), cell);
  for (const Ptr<BaseSprite>& other : all) {
    // The bubble may be in the list itself, so it is skipped by address; otherwise it would
    // overlap itself.
    if (other.Get() != &bubble && OnScreen(*other).Overlaps(area)) return std::string("over another bubble");
  }
  return std::nullopt;
}

}  // namespace fern
