#include <gtest/gtest.h>

#include "core/game_server.h"
#include "persistence/player.h"
#include "playtest/playtest.h"
#include "shop/shop_control_new.h"

namespace fern {
namespace {

constexpr int kCrate = 511;      // three a day, on the goods page that is drawn anew each day
constexpr int kUnlimited = 513;  // no limit: its count is below 0

// The day's limits come back once a period: a red-dot scan that asks again and again while the period is due restores
// them only the first time, and a purchase made after that counts.
TEST(ShopLimits, ADayLimitIsRestoredOnceAPeriod) {
  Playtest game;
  game.Start();
  ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
  shop.LimitFunction->CheckLimitGoods_PageRefreshTime(-1);
  ASSERT_EQ(shop.GetGoodsRemainingCount(kCrate), 3);
  shop.ReduceGoodsRemainingCount(kCrate, 1);
  for (int scan = 0; scan < 3; ++scan) shop.LimitFunction->CheckLimitGoods_PageRefreshTime(-1);
  EXPECT_EQ(shop.GetGoodsRemainingCount(kCrate), 2);

  game.Away(86400);
  game.Frames(2);
  shop.LimitFunction->CheckLimitGoods_PageRefreshTime(-1);
  EXPECT_EQ(shop.GetGoodsRemainingCount(kCrate), 3);
  shop.ReduceGoodsRemainingCount(kCrate, 1);
  for (int scan = 0; scan < 3; ++scan) shop.LimitFunction->CheckLimitGoods_PageRefreshTime(-1);
  EXPECT_EQ(shop.GetGoodsRemainingCount(kCrate), 2);
  EXPECT_EQ(shop.GetBuyTimes(kCrate), 2);
}

// A purchase counted once the goods is sold out (a cash purchase granted late) leaves it sold out: below 0 the count
// would read as "no limit" and the card would sell it again. A goods without a limit keeps having none.
TEST(ShopLimits, APurchaseCountedWhenSoldOutLeavesItSoldOut) {
  Playtest game;
  game.Start();
  ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
  shop.LimitFunction->CheckLimitGoods_PageRefreshTime(-1);
  for (int bought = 0; bought < 4; ++bought) EXPECT_TRUE(shop.ReduceGoodsRemainingCount(kCrate, 1));
  EXPECT_EQ(shop.GetGoodsRemainingCount(kCrate), 0);
  EXPECT_EQ(shop.GetBuyTimes(kCrate), 4);

  ASSERT_LT(shop.GetGoodsRemainingCount(kUnlimited), 0);
  shop.ReduceGoodsRemainingCount(kUnlimited, 1);
  EXPECT_LT(shop.GetGoodsRemainingCount(kUnlimited), 0);
  EXPECT_EQ(shop.GetBuyTimes(kUnlimited), 1);
}

}  // namespace
}  // namespace fern
