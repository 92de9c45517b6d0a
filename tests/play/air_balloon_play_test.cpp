#include <gtest/gtest.h>

#include <vector>

#include "articles/messages.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/global_grid.h"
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
    const Ptr<AirBalloonSpriteData> balloon = Make<AirBalloonSpriteData>();
    balloon->SetDataValue(id, GlobalGrid::ConvertCellToWorld({0, 2}), true);
    balloon->ArticleId = kSprig;
    balloon->PlayAdsTimes = adsWatched;
    Notify(MSG_CREATE_SPRITE, balloon, nullptr);
    game.Wait(0.5f);
    return balloon;
  }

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

}  // namespace
}  // namespace fern
