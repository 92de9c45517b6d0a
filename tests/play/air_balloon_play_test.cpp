/*
 * Plays balloon sprites through a running map game and checks how they are paid for, what they
 * drop and how they move. The fixture sends a create message, lets the game run, and taps the
 * sprite by id. The tap is answered by an unlock message, which the fixture records as an offer
 * instead of showing it to a player. A test then calls the stored callback itself to play a paid
 * or refused purchase, and counts the sprites left on the map.
 */
#include <gtest/gtest.h>

#include <vector>

#include "articles/messages.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "sprites/base_sprite.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/error_log.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using CostType = NormalArticleTableData::CostType;

constexpr int kSprig = 20102;

struct Offer {
  CostType cost;
  int price;
  float discount;
  Action<bool> unlock;
};

class AirBalloonInPlay : public testing::Test, public Object {
 protected:
  AirBalloonInPlay() {
    AddEventListener(MSG_BALLOON_UNLOCK,
                     {this, [this](int, int, CostType cost, int price, float discount, Action<bool> unlock,
                                   Action<bool>) { offers.push_back({cost, price, discount, unlock}); }});
  }

  Ptr<AirBalloonSpriteData> Launch(int id, int adsWatched = 0) {
    return LaunchAt(id, GlobalGrid::ConvertCellToWorld({0, 2}), adsWatched);
  }

  Ptr<AirBalloonSpriteData> LaunchAt(int id, Vec3 where, int adsWatched = 0) {
    const Ptr<AirBalloonSpriteData> balloon = Make<AirBalloonSpriteData>();
    // Id, article and advert count are all filled in before the create message goes out, so its
    // listeners find complete data.
    balloon->SetDataValue(id, where, true);
    balloon->ArticleId = kSprig;
    balloon->PlayAdsTimes = adsWatched;
    Notify(MSG_CREATE_SPRITE, balloon, nullptr);
    game.Wait(0.5f);
    return balloon;
  }

  // At least one sprite with this id must be on the map, since front() on an empty list is
  // undefined. The two frames let the tap take effect before offers are read.
  void TapBalloon(int id) {
    GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(id).front()->OnClick();
    game.Frames(2);
  }

  MapGame game;
  std::vector<Offer> offers;
};

// The first balloons of a player come at the discount of the settings.
TEST_F(AirBalloonInPlay, APaidBalloonOpensAndDropsItsArticleOnce) {
  ErrorLog errors;
  const Ptr<AirBalloonSpriteData> balloon = Launch(801);
  EXPECT_EQ(balloon->NumberGenerated, 1);
  TapBalloon(801);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].cost, CostType::Diamond);
  EXPECT_EQ(offers[0].price, 10);
  EXPECT_FLOAT_EQ(offers[0].discount, 0.5f);
  offers[0].unlock(true);
  // A repeated success must not drop a second article, so the count of kSprig below stays at 1.
  offers[0].unlock(true);
  // The purchase popup, which holds the game, closes once paid.
  UIManager::GetInstance().CloseAll();
  game.Wait(2);
  EXPECT_EQ(game.CountOf(801), 0);
  EXPECT_EQ(game.CountOf(kSprig), 1);
  EXPECT_EQ(errors.text, "");
}

TEST_F(AirBalloonInPlay, AdvertsWatchedBeforeCountTowardsTheBalloon) {
  const Ptr<AirBalloonSpriteData> balloon = Launch(802, 1);
  TapBalloon(802);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].cost, CostType::PlayAds);
  EXPECT_EQ(offers[0].price, 1);
  // A refused advert leaves the balloon closed. The accepted one raises the count from 1 to 2 and
  // brings the drop.
  offers[0].unlock(false);
  EXPECT_FALSE(balloon->ReadyDrop);
  offers[0].unlock(true);
  EXPECT_EQ(balloon->PlayAdsTimes, 2);
  game.Wait(2);
  EXPECT_EQ(game.CountOf(kSprig), 1);
}

TEST_F(AirBalloonInPlay, AnUnboughtBalloonSinksBobsAndDriftsOffTheScreen) {
  const Ptr<AirBalloonSpriteData> balloon = Launch(801);
  game.Wait(3);
  EXPECT_NE(balloon->MoveState, AirBalloonMoveState::To_Start) << "it has come to rest";
  game.Wait(40);
  EXPECT_EQ(game.CountOf(801), 0);
  EXPECT_EQ(game.CountOf(kSprig), 0);
}

// A balloon that comes to rest as far right as a drop brings one, three quarters across the screen, stays in sight
// for ten seconds after it has come to rest, time enough to reach for it.
TEST_F(AirBalloonInPlay, ABalloonRestingFarRightStaysInSightLongEnoughToCatch) {
  const Vec2 rest(platform::Screen::Width() * 0.75f, platform::Screen::Height() * 0.6f);
  // Birth lies half a screen height from the resting point: on a screen 1000 high, rest is at 600
  // and birth at 1100, beyond the edge.
  const Vec3 born =
      platform::Camera::Main()->ScreenToWorldPoint(Vec3(rest.x, rest.y + platform::Screen::Height() / 2, 0));
  const Ptr<AirBalloonSpriteData> balloon = LaunchAt(801, Vec3(born.x, born.y, 0));
  game.WaitUntil("it comes to rest", [&] { return balloon->MoveState != AirBalloonMoveState::To_Start; }, 5);
  for (int second = 0; second < 10; ++second) {
    game.Wait(1);
    const std::vector<Ptr<BaseSprite>> balloons = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(801);
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(balloons.size(), 1u) << "gone " << second + 1 << " s after coming to rest";
    EXPECT_LT(platform::Camera::Main()->WorldToScreenPoint(balloons.front()->Position()).x, platform::Screen::Width())
        << second + 1 << " s after coming to rest";
  }
}

}  // namespace
}  // namespace fern
