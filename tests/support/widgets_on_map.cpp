/*
 * Finds the widgets that hang over articles on the map and the parts of the main screen layer, and
 * works out where both stand in screen pixels. Widgets on the map go from world to screen through
 * the main camera, while screen parts go through their own layout. TapWidget builds on the same
 * lookup and point as the queries, and the last two functions walk the main layer to collect node
 * paths.
 */
#include "tests/support/widgets_on_map.h"

#include "base/errors.h"
#include "base/format.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/hud_manager.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// Null stands both for no widget and for one that is not showing, so callers need a single check.
Ptr<HUDBase> ShowingWidget(const NormalArticle& article, HUDType type) {
  const Ptr<HUDBase> widget = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article.SpriteID(), type);
  return widget && widget->IsShowing() ? widget : nullptr;
}

// The node must have a layout, which callers check first. The corners are sorted after the
// conversion, because a mirrored node swaps them: (80, 10) and (20, 40) give the rect from (20,
// 10) to (80, 40).
Rect RectOf(const platform::Node& node) {
  const platform::RectLayout& layout = *platform::RectLayout::Of(node);
  const Rect local = layout.LocalRect();
  const Vec2 low = layout.LocalToScreen(local.Min());
  const Vec2 high = layout.LocalToScreen(local.Max());
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

}  // namespace

std::optional<Vec2> WidgetPoint(const NormalArticle& article, HUDType type, std::string_view part) {
  const Ptr<HUDBase> widget = ShowingWidget(article, type);
  if (!widget) return std::nullopt;
  const Ref<platform::Node> node = part.empty() ? widget->HudObject() : widget->HudObject()->Find(part);
  // A part can be active itself under a hidden parent, so the whole hierarchy counts.
  if (!node || !node->ActiveInHierarchy()) return std::nullopt;
  // This is the node's own position, not the middle of what it draws.
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(node->Position()));
}

std::optional<Vec2> WidgetPoint(Cell cell, HUDType type, std::string_view part) {
  const Ptr<NormalArticle> article = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  return article ? WidgetPoint(*article, type, part) : std::nullopt;
}

bool WidgetShowing(Cell cell, HUDType type) {
  const Ptr<NormalArticle> article = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  return article && ShowingWidget(*article, type);
}

void TapWidget(Playtest& game, Cell cell, HUDType type, std::string_view part) {
  const Ptr<NormalArticle> article = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  if (!article) throw Error(Format("nothing stands on {0}", cell));
  // Checked apart from the point below, which is empty for a hidden widget and a hidden part
  // alike, so that each case gets its own message.
  if (!ShowingWidget(*article, type)) {
    throw Error(Format("widget {0} over {1} is not showing", static_cast<int>(type), cell));
  }
  const std::optional<Vec2> point = WidgetPoint(*article, type, part);
  if (!point) throw Error(Format("{0} over {1} is hidden", part, cell));
  game.TapAt(*point);
  game.Wait(0.5f);
}

std::optional<Rect> OnScreen(const HUDBase& widget) {
  // Starts empty rather than as a zero rect, which would stretch the union to the origin:
  // renderers at 5 to 6 and 7 to 8 must give 5 to 8, not 0 to 8.
  std::optional<Rect> bounds;
  for (const auto& renderer : widget.HudObject()->GetComponentsInChildren<platform::Renderer>()) {
    bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
  }
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!bounds || !camera) return std::nullopt;
  const Vec2 low = camera->WorldToScreenPoint(Vec3(bounds->Min(), 0));
  const Vec2 high = camera->WorldToScreenPoint(Vec3(bounds->Max(), 0));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

std::vector<std::string> ScreenPartsOver(const Rect& area) {
  std::vector<std::string> over;
  const Ref<platform::Node>& main = UIManager::GetInstance().LayerNode(UIPanelLayer::Main);
  const Vec2 screen = platform::Screen::Size();
  const auto check = [&](const platform::Widget& part) {
    if (!part.IsActiveAndEnabled() || !platform::RectLayout::Of(part.GetNode())) return;
    const Rect rect = RectOf(part.GetNode());
    // Both sides must pass 40%: on a 1000 by 500 screen a 450 by 100 bar is still checked, a 450
    // by 250 panel is not.
    if (rect.width > 0.4f * screen.x && rect.height > 0.4f * screen.y) return;  // a backdrop, not a part
    if (rect.Overlaps(area)) over.push_back(part.GetNode().Path());
  };
  // A node that has both a button and a graphic that catches hits can be listed twice.
  for (const Ref<platform::Button>& button : main->GetComponentsInChildren<platform::Button>()) check(*button);
  for (const Ref<platform::Graphic>& graphic : main->GetComponentsInChildren<platform::Graphic>()) {
    if (graphic->CatchesHits()) check(*graphic);
  }
  return over;
}

std::vector<std::string> PartsThatLetTapsThrough() {
  const Vec2 screen = platform::Screen::Size();
  std::vector<std::string> through;
  const Ref<platform::Node>& main = UIManager::GetInstance().LayerNode(UIPanelLayer::Main);
  for (const Ref<platform::Graphic>& graphic : main->GetComponentsInChildren<platform::Graphic>()) {
    if (!graphic->IsActiveAndEnabled() || graphic->GetColor().a < 0.05f) continue;
    if (!platform::RectLayout::Of(graphic->GetNode())) continue;
    const Rect rect = RectOf(graphic->GetNode());
    // Here one long side is enough to skip a graphic, unlike in ScreenPartsOver: the 450 by 100
    // bar is left out too.
    if (rect.width < 4 || rect.height < 4 || rect.width > 0.4f * screen.x || rect.height > 0.4f * screen.y) continue;
    // The hit test probes the middle alone, so a graphic whose middle is off the screen can't be
    // judged.
    if (!(Rect{0, 0, screen.x, screen.y}).Contains(rect.Center())) continue;
    const platform::Hit hit = platform::HitTest(rect.Center());
    // A tap counts as stopped when it hits a widget seen by a camera other than the main one. That
    // widget needn't be this graphic: another one at the same point will do.
    if (!hit.node || !hit.isWidget || hit.camera == platform::Camera::Main())
      through.push_back(graphic->GetNode().Path());
  }
  return through;
}

}  // namespace fern
