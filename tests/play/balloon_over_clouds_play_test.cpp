#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_server.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/map_transfer.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/views.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kIslandBalloon = 811;
constexpr int kGiftBox = 20903;  // what the island's balloon carries
constexpr const char* kBuyPopup = "UICommonPopUpView";

Vec2 OnScreen(Vec3 world) { return Vec2(platform::Camera::Main()->WorldToScreenPoint(world)); }

Vec3 InWorld(Vec2 screen) {
  Vec3 world = platform::Camera::Main()->ScreenToWorldPoint(Vec3(screen, 0));
  world.z = 0;
  return world;
}

bool OverClouds(Vec2 screen) {
  return GameServer::GetInstance().mapProxy->IsState(MapTransfer::ConvertScreenToCell(screen), CellState::Locked);
}

// A balloon carrying a gift box brought down to rest low on the first screen, where its box hangs over locked
// clouds; null when the first screen has no clouds there.
Ptr<BaseSprite> BalloonAtRestOverTheClouds(Playtest& game) {
  const Vec2 screen = platform::Screen::Size();
  std::optional<Vec2> rest;
  for (float y = 0.18f; y < 0.5f && !rest; y += 0.02f) {
    for (float x = 0.3f; x < 0.75f && !rest; x += 0.02f) {
      const Vec2 point(screen.x * x, screen.y * y);
      if (OverClouds(point) && OverClouds(point - Vec2(0, 60))) rest = point;
    }
  }
  if (!rest) return nullptr;
  const Ptr<AirBalloonSpriteData> record = Make<AirBalloonSpriteData>();
  record->SetDataValue(kIslandBalloon, InWorld(*rest + Vec2(0, screen.y / 2)), true);
  record->ArticleId = kGiftBox;
  Notify(MSG_CREATE_SPRITE, record, nullptr);
  game.WaitUntil("the balloon comes to rest", [&] { return record->MoveState != AirBalloonMoveState::To_Start; }, 10);
  return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kIslandBalloon).front();
}

// A balloon rests wherever it came down, over the clouds' edge as well as over open ground. The gift box that hangs
// below it is what a player reaches for: a tap on it is a tap on the balloon, which offers the box, and never falls
// through to the clouds behind it.
TEST(BalloonOverTheClouds, ATapOnTheGiftItCarriesOffersTheGiftNotTheClouds) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const Ptr<BaseSprite> balloon = BalloonAtRestOverTheClouds(game);
  ASSERT_TRUE(balloon) << "no clouds low on the first screen";
  const Vec2 gift = OnScreen(balloon->TransformPos() + balloon->GetSpriteMount("low"));
  ASSERT_TRUE(OverClouds(gift)) << "the gift box hangs over the clouds";
  game.TapAt(gift);
  game.Wait(1);
  EXPECT_TRUE(IsOpen(kBuyPopup)) << "the balloon offers its gift box";
  EXPECT_EQ(ShownTips(), std::vector<std::string>()) << "the clouds behind it say nothing";
}

// Where the balloon and what it carries are drawn, on the screen.
Rect DrawnOnScreen(const BaseSprite& balloon) {
  std::optional<Rect> bounds;
  for (const auto& renderer : balloon.SpriteSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const Vec2 a = OnScreen(Vec3(renderer->Bounds().Min(), 0));
    const Vec2 b = OnScreen(Vec3(renderer->Bounds().Max(), 0));
    const Rect seen = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    bounds = bounds ? platform::Union(*bounds, seen) : seen;
  }
  return bounds.value_or(Rect{});
}

// A finger aimed at a balloon drifting over the clouds lands near it as often as on it: a tap just beside what it
// draws, by less than a fingertip, on the clouds, is the balloon's, which offers what it carries; the clouds say
// nothing. A tap well away from it is still the clouds'.
TEST(BalloonOverTheClouds, ATapJustBesideTheBalloonOverTheCloudsTakesTheBalloon) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const Ptr<BaseSprite> balloon = BalloonAtRestOverTheClouds(game);
  ASSERT_TRUE(balloon) << "no clouds low on the first screen";
  // Each tap where the balloon is drawn as it comes: it bobs and drifts between them.
  const auto tapBeside = [&](Vec2 side, float by) {
    const Rect drawn = DrawnOnScreen(*balloon);
    const Vec2 middle = drawn.Center();
    const Vec2 half(drawn.width / 2, drawn.height / 2);
    const Vec2 point = middle + side * (half + Vec2(by));
    if (!OverClouds(point)) return std::optional<std::pair<bool, std::vector<std::string>>>();
    game.TapAt(point);
    game.Wait(0.5f);
    const bool offered = IsOpen(kBuyPopup);
    const std::vector<std::string> tips = ShownTips();
    UIManager::GetInstance().CloseAll();
    game.Wait(1.5f);
    return std::optional(std::pair(offered, tips));
  };
  int overClouds = 0;
  for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    SCOPED_TRACE(testing::Message() << "beside it at " << side.x << "," << side.y);
    const auto tapped = tapBeside(side, 20);
    if (!tapped) continue;
    ++overClouds;
    EXPECT_TRUE(tapped->first) << "the balloon offers its gift box";
    EXPECT_EQ(tapped->second, std::vector<std::string>()) << "the clouds behind it say nothing";
  }
  EXPECT_GE(overClouds, 3) << "too few taps beside it landed on the clouds";
  for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0)}) {
    const auto far = tapBeside(side, 150);
    if (far) EXPECT_FALSE(far->first) << "a tap far from it is not the balloon's";
  }
}

}  // namespace
}  // namespace fern
