#include <gtest/gtest.h>

#include "ads_analytics/obtain_path.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/error_log.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

TEST(OverflowPilesInPlay, GoldAndOreOverTheirCapsBecomePilesOnTheMap) {
  MapGame game;
  ErrorLog errors;
  CoinProxy& coin = *GameServer::GetInstance().player->coin;
  for (const auto& [figure, pile, cap] : {std::tuple{GAMEOBJECT_FIGURE_GOLD, 10101, coin.GoldMax()},
                                          std::tuple{GAMEOBJECT_FIGURE_ORE, 10201, coin.OreMax()}}) {
    SCOPED_TRACE(pile);
    const int held = game.Coins(figure);
    ASSERT_LT(held, cap);
    EXPECT_TRUE(coin.OperationCoin(figure, cap - held + 40, MonitorOperation::Plus, BI::ObtainPath::GM));
    game.Settle();
    EXPECT_EQ(game.Coins(figure), cap);
    ASSERT_EQ(game.CountOf(pile), 1);

    // Once there is room again, a tap hands over what the pile holds, and the pile is gone.
    EXPECT_TRUE(coin.OperationCoin(figure, 100, MonitorOperation::Minus, BI::ObtainPath::GM));
    game.Tap(GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(pile).front()->Coordinate());
    game.Settle();
    EXPECT_EQ(game.Coins(figure), cap - 60);
    EXPECT_EQ(game.CountOf(pile), 0);
  }
  EXPECT_EQ(errors.text, "");
}

}  // namespace
}  // namespace fern
