#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/draw/sorting_layers.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

bool Shown(MapGame& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

// Until the part shows, and the window that holds it has finished opening.
void WaitFor(MapGame& game, std::string_view what, const std::function<bool()>& reached) {
  game.WaitUntil(what, reached);
  game.Wait(1);
}

// What a widget covers, on the screen.
Rect ScreenArea(const platform::Node& node) {
  const Rect world = platform::RectLayout::Of(node)->WorldBounds();
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  const Vec2 low(camera->WorldToScreenPoint({world.Min(), 0}));
  const Vec2 high(camera->WorldToScreenPoint({world.Max(), 0}));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// A thing drawn, and its place in the drawing order: by the camera, the canvas and the order of the canvas's tree, as
// the screen is painted (and as a finger's hits are sought, the other way round).
struct Drawn {
  std::string path;
  Rect area;
  float depth = 0;
  platform::SortKey key;
  int canvas = 0;
  int index = 0;

  bool DrawnBefore(const Drawn& other) const {
    if (depth != other.depth) return depth < other.depth;
    if (key.rank != other.key.rank || key.order != other.key.order) return key.DrawnBefore(other.key);
    if (canvas != other.canvas) return canvas < other.canvas;
    return index < other.index;
  }
};

// The nodes of a canvas in the order it paints them, leaving out those of canvases inside it.
void PaintOrder(const platform::Node& node, std::vector<const platform::Node*>& order) {
  order.push_back(&node);
  for (const Ptr<platform::Node>& child : node.Children()) {
    if (child->ActiveSelf() && !child->PeekComponent<platform::Canvas>()) PaintOrder(*child, order);
  }
}

// Every picture and text under a view that is shown, with its place in the drawing order.
std::vector<Drawn> DrawnParts(const platform::Node& view) {
  std::vector<Drawn> parts;
  for (const Ref<platform::Graphic>& graphic : view.GetComponentsInChildren<platform::Graphic>()) {
    if (!graphic->IsActiveAndEnabled()) continue;
    const platform::Node& node = graphic->GetNode();
    const platform::Canvas* canvas = platform::Canvas::Of(node);
    if (!canvas || !platform::RectLayout::Of(node)) continue;
    std::vector<const platform::Node*> order;
    PaintOrder(canvas->GetNode(), order);
    const auto at = std::ranges::find(order, &node);
    const Ref<platform::Camera> camera = canvas->GetCamera();
    parts.push_back({node.Path(),
                     ScreenArea(node),
                     camera ? camera->depth : 0,
                     {platform::SortingLayers::RankOf(platform::SortingLayers::IdOf(canvas->SortingLayer())),
                      canvas->SortingOrder(), 0},
                     canvas->GetNode().InstanceId(),
                     static_cast<int>(at - order.begin())});
  }
  return parts;
}

// A player reads the welcome mail and takes its goods: the gifts come up over the open mailbox, their ribbon across
// the mailbox's window. Nothing of the mailbox is drawn over the gifts, and wherever a finger touches the ribbon, the
// gifts' own window is what it meets, not the mailbox below.
TEST(DialogOverDialog, TheGiftsOfAMailLieWhollyOverTheMailboxRibbonAndAll) {
  MapGame game({.offline = false});
  platform::Screen::SetWindowSize(1440, platform::Screen::kHeight);
  WaitFor(game, "the red dot of the mail", [&] { return Shown(game, "UIPlayerLevelHeroicView/btn_Mail/RedPoint"); });
  game.Tap("UIPlayerLevelHeroicView/btn_Mail");
  WaitFor(game, "the mail list", [&] { return Shown(game, "UIMailView/Item"); });
  game.Tap("UIMailView/Item");
  WaitFor(game, "the mail opens", [&] { return Shown(game, "UIMailView/btn_Receive"); });
  game.Tap("UIMailView/btn_TakeItAll");
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  ASSERT_TRUE(Open(UIDefine::UIMailView)) << "the mailbox stays open under the gifts";
  if (const char* shot = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shot) / "gifts_over_mail.png");

  const Ref<platform::Node> lower = game.Find(UIDefine::UIMailView);
  const Ref<platform::Node> upper = game.Find(UIDefine::UIMailRewardView);
  ASSERT_TRUE(lower && upper);
  const Ref<platform::Node> ribbon = game.Find("UIMailRewardView/TitleBg");
  const Ref<platform::Node> window = game.Find("UIMailView/BG");
  ASSERT_TRUE(ribbon && ribbon->ActiveInHierarchy() && window);
  const Rect ribbonArea = ScreenArea(*ribbon);
  ASSERT_TRUE(ribbonArea.Overlaps(ScreenArea(*window))) << "the ribbon lies beside the mailbox, not over it";

  // Whatever of the mailbox lies under the ribbon is drawn before every part of the ribbon.
  const std::vector<Drawn> below = DrawnParts(*lower);
  const std::vector<Drawn> banner = DrawnParts(*ribbon);
  ASSERT_FALSE(banner.empty());
  int underneath = 0;
  for (const Drawn& part : below) {
    if (!part.area.Overlaps(ribbonArea)) continue;
    ++underneath;
    for (const Drawn& over : banner) {
      EXPECT_TRUE(part.DrawnBefore(over)) << part.path << " of the mailbox is drawn over " << over.path;
    }
  }
  EXPECT_GT(underneath, 0) << "nothing of the mailbox lies under the ribbon";

  for (const Vec2 share : {Vec2(0.5f), Vec2(0.15f, 0.3f), Vec2(0.85f, 0.3f), Vec2(0.15f, 0.7f), Vec2(0.85f, 0.7f)}) {
    const Vec2 point = ribbonArea.Min() + ribbonArea.Size() * share;
    for (const platform::Hit& hit : platform::HitTestAll(point)) {
      if (!hit.node->IsChildOf(*lower) && !hit.node->IsChildOf(*upper)) continue;
      EXPECT_TRUE(hit.node->IsChildOf(*upper))
          << "at " << point.x << "," << point.y << " the finger meets " << hit.node->Path() << " of the mailbox first";
      break;
    }
  }
}

}  // namespace
}  // namespace fern
