#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_layout.h"
#include "sprites/base_sprite.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kBalloon = 811;  // the gift box's balloon that a merge of stones may bring

// What a sprite draws, on the screen.
std::optional<Rect> Drawn(const BaseSprite& sprite) {
  std::optional<Rect> bounds;
  for (const auto& renderer : sprite.SpriteSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
  }
  if (!bounds) return std::nullopt;
  const platform::Camera& camera = *platform::Camera::Main();
  const Vec2 low = camera.WorldToScreenPoint(Vec3(bounds->Min(), 0));
  const Vec2 high = camera.WorldToScreenPoint(Vec3(bounds->Max(), 0));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// The buttons and tap-taking panels of the main screens over the map.
std::vector<Rect> ScreenParts() {
  std::vector<Rect> parts;
  const Vec2 screen = platform::Screen::Size();
  const auto add = [&](const platform::Widget& part) {
    const platform::RectLayout* layout = platform::RectLayout::Of(part.GetNode());
    if (!part.IsActiveAndEnabled() || !layout) return;
    const Rect local = layout->LocalRect();
    const Rect rect =
        Rect::FromCorners(glm::min(layout->LocalToScreen(local.Min()), layout->LocalToScreen(local.Max())),
                          glm::max(layout->LocalToScreen(local.Min()), layout->LocalToScreen(local.Max())));
    if (rect.width > 0 && (rect.width <= 0.4f * screen.x || rect.height <= 0.4f * screen.y)) parts.push_back(rect);
  };
  const Ref<platform::Node>& main = UIManager::GetInstance().LayerNode(UIPanelLayer::Main);
  for (const Ref<platform::Button>& button : main->GetComponentsInChildren<platform::Button>()) add(*button);
  for (const Ref<platform::Graphic>& graphic : main->GetComponentsInChildren<platform::Graphic>()) {
    if (graphic->CatchesHits()) add(*graphic);
  }
  return parts;
}

bool UnderAPart(const Rect& area) {
  for (const Rect& part : ScreenParts()) {
    if (part.Overlaps(area)) return true;
  }
  return false;
}

// Where the buttons down the right begin: a balloon drifting off to the right passes under them at the end.
float RightColumn() {
  float left = platform::Screen::Size().x;
  for (const Rect& part : ScreenParts()) {
    if (part.Center().x > 0.8f * platform::Screen::Size().x) left = std::min(left, part.x);
  }
  return left;
}

// The details bar at the foot of the screen stands open, describing an article the player chose.
void OpenTheDetailsBar(MapGame& game) {
  game.Put(20101, {0, 0});
  game.Wait(1);
  game.Tap(Cell{0, 0});
  game.Wait(1);
  if (!game.Find("UIDetailsBarView/Panel/img_FlexBg")->ActiveInHierarchy()) game.Tap("UIDetailsBarView/Panel/btn_Flex");
  game.Wait(1);
  ASSERT_TRUE(game.Find("UIDetailsBarView/Panel/img_FlexBg")->ActiveInHierarchy()) << "the bar is open";
}

// Balloons that drops bring come to rest where the panels at the foot of the screen, the details bar among them, leave
// them in sight, and drift off to the right in sight until they reach the buttons down the right-hand edge.
TEST(DriftersInReach, ABalloonRestsAndDriftsWhereNoPanelHidesIt) {
  MapGame game;
  OpenTheDetailsBar(game);
  for (int balloon = 0; balloon < 4; ++balloon) {
    SCOPED_TRACE(balloon);
    DropEntityData drop(-1, -1, Cell(0, 0), -1, -1);
    drop.DropItem(GameConstants::GAMEOBJECT_AIR_BALLOON, 20903, 1);
    drop.bubbleBollId = kBalloon;
    Notify(MSG_DROP_ITEM_EVENT, drop);
    game.Wait(0.5f);
    const std::vector<Ptr<BaseSprite>> made = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kBalloon);
    ASSERT_EQ(made.size(), 1u);
    const Ptr<BaseSprite> sprite = made.front();
    const Ptr<AirBalloonSpriteData> record = sprite->Record().As<AirBalloonSpriteData>();
    game.WaitUntil("it comes to rest", [&] { return record->MoveState != AirBalloonMoveState::To_Start; }, 10);
    int seen = 0;
    for (int step = 0; step < 80 && sprite->SpriteSceneObject(); ++step) {
      const std::optional<Rect> at = Drawn(*sprite);
      ASSERT_TRUE(at);
      if (at->Max().x >= RightColumn()) break;
      EXPECT_FALSE(UnderAPart(*at)) << "at " << at->x << "," << at->y << " after " << step * 0.5f << " s";

      ++seen;
      game.Wait(0.5f);
    }
    EXPECT_GT(seen, 4) << "it stays in sight for a while";
    game.WaitUntil("it is gone", [&] { return game.CountOf(kBalloon) == 0; }, 60);
  }
}

}  // namespace
}  // namespace fern
