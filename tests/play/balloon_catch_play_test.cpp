#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "articles/messages.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_layout.h"
#include "specials/drift_lane.h"
#include "sprites/base_sprite.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using CostType = NormalArticleTableData::CostType;

constexpr int kBalloon = 801;  // a balloon carrying a sprig, for diamonds
constexpr int kSprig = 20102;

// The middle of what the balloon draws, on the screen: where a player aims.
std::optional<Vec2> DrawnMiddle(const BaseSprite& sprite) {
  std::optional<Rect> bounds;
  for (const auto& renderer : sprite.SpriteSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
  }
  if (!bounds) return std::nullopt;
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(Vec3(bounds->Center(), 0)));
}

// The buttons and tap-taking panels of the screens over the map, on the screen.
std::vector<Rect> ButtonsOverTheMap() {
  std::vector<Rect> parts;
  const Vec2 screen = platform::Screen::Size();
  const auto add = [&](const platform::Widget& part) {
    const platform::RectLayout* layout = platform::RectLayout::Of(part.GetNode());
    if (!part.IsActiveAndEnabled() || !layout) return;
    const Rect local = layout->LocalRect();
    const Vec2 a = layout->LocalToScreen(local.Min());
    const Vec2 b = layout->LocalToScreen(local.Max());
    const Rect rect = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    if (rect.width > 0 && (rect.width <= 0.4f * screen.x || rect.height <= 0.4f * screen.y)) parts.push_back(rect);
  };
  const Ref<platform::Node>& main = UIManager::GetInstance().LayerNode(UIPanelLayer::Main);
  for (const Ref<platform::Button>& button : main->GetComponentsInChildren<platform::Button>()) add(*button);
  for (const Ref<platform::Graphic>& graphic : main->GetComponentsInChildren<platform::Graphic>()) {
    if (graphic->CatchesHits()) add(*graphic);
  }
  return parts;
}

class BalloonCatch : public testing::Test, public Object {
 protected:
  BalloonCatch() {
    AddEventListener(MSG_BALLOON_UNLOCK,
                     {this, [this](int, int, CostType, int, float, Action<bool>, Action<bool> hold) {
                        ++offers;
                        hold(false);
                      }});
  }

  // A balloon as a merge brings it, from the middle of the screen's lower half.
  Ptr<BaseSprite> Bring() {
    DropEntityData drop(-1, -1, Cell(0, 0), -1, -1);
    drop.DropItem(GameConstants::GAMEOBJECT_AIR_BALLOON, kSprig, 1);
    drop.bubbleBollId = kBalloon;
    Notify(MSG_DROP_ITEM_EVENT, drop);
    game.Frames(2);
    const std::vector<Ptr<BaseSprite>> made = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kBalloon);
    if (made.size() != 1) throw std::runtime_error("no balloon came");
    return made.front();
  }

  // A finger's tap: down on the point, a tenth of a second there, and up.
  void FingerTap(Vec2 point, int heldFrames) {
    game.Frames(10);
    platform::Input::Press(point);
    game.Frames(heldFrames);
    platform::Input::Release();
    game.Frames(3);
  }

  MapGame game;
  int offers = 0;
};

// Wherever the balloon is on its way (sinking in, bobbing, drifting off), and whatever the player had chosen before, a
// tap on what it draws offers what it carries at once, and the balloon does not jump away from the finger.
TEST_F(BalloonCatch, TheFirstTapOnTheBalloonOffersItWhereverItIs) {
  for (const Vec2 window : {Vec2(1024, 768), Vec2(1024, 640), Vec2(2400, 1080)}) {
    platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
    game.Frames(2);
    if (!game.ArticleAt({0, 0})) game.Put(20101, {0, 0});
    for (const float after : {0.5f, 3.0f, 6.0f}) {
      for (const auto& [chosenBefore, held] : {std::pair{false, 6}, std::pair{true, 6}, std::pair{false, 0}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << ", " << after << " s, chosen before "
                                        << chosenBefore << ", held " << held << " frames");
        if (chosenBefore) game.Tap(Cell{0, 0});
        const Ptr<BaseSprite> balloon = Bring();
        game.Wait(after);
        const std::optional<Vec2> at = DrawnMiddle(*balloon);
        ASSERT_TRUE(at);
        const int before = offers;
        FingerTap(*at, held);
        EXPECT_EQ(offers, before + 1) << "one tap, one offer";
        const std::optional<Vec2> now = DrawnMiddle(*balloon);
        ASSERT_TRUE(now);
        if (after > 1) EXPECT_LT(glm::distance(*now, *at), 40.0f) << "it stays under the finger";
        UIManager::GetInstance().CloseAll();
        game.Wait(1);
        GameServer::GetInstance().spriteProxy->RemoveSprite(balloon->SpriteID(), false);
        game.Frames(2);
      }
    }
  }
}

// A balloon that comes to rest over a tall article, the Old Stump here, is still the balloon to the finger: a tap
// anywhere on what it draws, its envelope, its basket or what it carries, offers what it carries, and never reaches
// the stump under it.
TEST_F(BalloonCatch, ATapOnTheBalloonOverTheStumpTakesTheBalloon) {
  constexpr int kOldStump = 30201;
  // Stumps all over the meadow, so that one stands under the balloon wherever it comes to rest.
  for (int x = -4; x <= 4; ++x) {
    for (int y = -4; y <= 4; ++y) game.Put(kOldStump, {x, y});
  }
  game.Wait(4);
  const Ptr<BaseSprite> balloon = Bring();
  const Ptr<AirBalloonSpriteData> record = balloon->Record().As<AirBalloonSpriteData>();
  game.WaitUntil("it comes to rest", [&] { return record->MoveState != AirBalloonMoveState::To_Start; }, 10);
  game.Frames(3);
  std::optional<Rect> drawn;
  for (const auto& renderer : balloon->SpriteSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
    if (renderer->IsActiveAndEnabled())
      drawn = drawn ? platform::Union(*drawn, renderer->Bounds()) : renderer->Bounds();
  }
  ASSERT_TRUE(drawn);
  // Points over its picture, from the basket and what it carries at the foot to the envelope at the top, each taken
  // where it is now, since it bobs.
  for (const Vec2 part : {Vec2(0.5f, 0.15f), Vec2(0.5f, 0.3f), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.75f), Vec2(0.35f, 0.6f),
                          Vec2(0.65f, 0.6f)}) {
    SCOPED_TRACE(testing::Message() << "at " << part.x << "," << part.y << " of what it draws");
    ASSERT_GT(game.CountOf(kBalloon), 0);
    std::optional<Rect> now;
    for (const auto& renderer : balloon->SpriteSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
      if (renderer->IsActiveAndEnabled()) now = now ? platform::Union(*now, renderer->Bounds()) : renderer->Bounds();
    }
    ASSERT_TRUE(now);
    const Vec3 point(now->x + part.x * now->width, now->y + part.y * now->height, 0);
    const Vec2 at(platform::Camera::Main()->WorldToScreenPoint(point));
    const int before = offers;
    platform::Input::Press(at);
    game.Frames(4);
    platform::Input::Release();
    game.Frames(3);
    EXPECT_EQ(offers, before + 1) << "one tap, one offer, at " << at.x << "," << at.y;
    UIManager::GetInstance().CloseAll();
    game.Wait(1.5f);
  }
}

// A balloon that a merge brings, wherever it comes to rest, stays clear of the buttons over the map all the way off the
// screen, passing the column down the right-hand edge through the gap above the Map where there is one, for long
// enough that a player can reach for it: on short windows and a wide phone.
TEST(BalloonDrift, ItDriftsOffClearOfTheButtonsAndStaysLongEnoughToCatch) {
  for (const Vec2 window : {Vec2(1024, 768), Vec2(1024, 640), Vec2(2400, 1080)}) {
    InAnotherRun([window] {
      MapGame game;
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Wait(2);
      for (int balloon = 0; balloon < 4; ++balloon) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << ", balloon " << balloon);
        DropEntityData drop(-1, -1, Cell(0, 0), -1, -1);
        drop.DropItem(GameConstants::GAMEOBJECT_AIR_BALLOON, kSprig, 1);
        drop.bubbleBollId = kBalloon;
        Notify(MSG_DROP_ITEM_EVENT, drop);
        game.Frames(2);
        const Ptr<BaseSprite> sprite = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kBalloon).front();
        const Ptr<AirBalloonSpriteData> record = sprite->Record().As<AirBalloonSpriteData>();
        game.WaitUntil("it comes to rest", [&] { return record->MoveState != AirBalloonMoveState::To_Start; }, 10);
        const Vec2 screen = platform::Screen::Size();
        // Where the buttons down the right-hand edge begin. On a 4:3 or 16:10 window it passes them through the gap
        // above the Map; on the wide phone the column leaves it none, and it is looked at until it gets there.
        const bool throughTheGap = window.x / window.y < 1.7f;
        float rightColumn = screen.x;
        for (const Rect& part : ButtonsOverTheMap()) {
          if (part.Center().x > 0.8f * screen.x) rightColumn = std::min(rightColumn, part.x);
        }
        float inReach = 0;
        std::string hidden;
        while (game.CountOf(kBalloon) > 0) {
          std::optional<Rect> drawn;
          for (const auto& renderer : sprite->SpriteSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
            if (renderer->IsActiveAndEnabled())
              drawn = drawn ? platform::Union(*drawn, renderer->Bounds()) : renderer->Bounds();
          }
          if (!drawn) break;
          const platform::Camera& camera = *platform::Camera::Main();
          const Vec2 low(camera.WorldToScreenPoint(Vec3(drawn->Min(), 0)));
          const Vec2 high(camera.WorldToScreenPoint(Vec3(drawn->Max(), 0)));
          const Rect at = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
          if (!throughTheGap && at.Max().x >= rightColumn) break;
          const bool under =
              std::ranges::any_of(ButtonsOverTheMap(), [&](const Rect& part) { return part.Overlaps(at); });
          if (under && hidden.empty()) hidden = Format("{0},{1} after {2} s", at.Center().x, at.Center().y, inReach);
          if (!under) inReach += 0.5f;
          game.Wait(0.5f);
        }
        EXPECT_EQ(hidden, "") << "where it first went under a button";
        EXPECT_GE(inReach, 10) << "seconds in sight and clear";
        game.WaitUntil("it is gone", [&] { return game.CountOf(kBalloon) == 0; }, 120);
      }
    });
  }
}

}  // namespace
// A player who shut the offer and taps the balloon again is offered it again, once the taps meant for the shutting
// window are over (the half second after it shuts, where it stood).
TEST_F(BalloonCatch, ATapOnTheBalloonAfterTheOfferShutOffersItAgain) {
  const Ptr<BaseSprite> balloon = Bring();
  const Ptr<AirBalloonSpriteData> record = balloon->Record().As<AirBalloonSpriteData>();
  game.WaitUntil("it comes to rest", [&] { return record->MoveState != AirBalloonMoveState::To_Start; }, 10);
  for (const float gap : {1.5f, 0.8f, 0.8f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << gap << " s after the last offer");
    ASSERT_GT(game.CountOf(kBalloon), 0);
    const std::optional<Vec2> at = DrawnMiddle(*balloon);
    ASSERT_TRUE(at);
    const int before = offers;
    platform::Input::Press(*at);
    game.Frames(4);
    platform::Input::Release();
    game.Frames(3);
    EXPECT_EQ(offers, before + 1) << "one tap, one offer";
    UIManager::GetInstance().CloseAll();
    game.Wait(gap);
  }
}

}  // namespace fern
