#include <gtest/gtest.h>

#include <optional>

#include "core/game_server.h"
#include "core/time/realtime.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "shop/shop_control_new.h"
#include "shop/shop_monthly_card_model.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

constexpr int kCard = 1201;

// A 30-day card that gives 20 diamonds and 500 gold a day.
const MapSetup kCardSold{.rows = {{"table_baseconfig",
                                   "id,Parameter1,Parameter2,Parameter3,Parameter6\n"
                                   "521,1201,30,4.99,fern.card.shop\n"
                                   "522,1002,20,20903,\n"
                                   "523,1013,500,20904,"}},
                         .offline = false};

struct ShopMonthlyCard : ::testing::Test {
  ShopMonthlyCard() {
    game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });
    Cards().ExchangeMonthlyCardStatus(kCard, ShopMonthlyCardModel::ALREADY_BUY);
  }
  static ShopControl_MonthlyCardFunction& Cards() {
    return *GameServer::GetInstance().player->shopControl_new->MonthlyCardFunction;
  }
  static const ShopMonthlyCardModel& Card() { return *Cards().GetMonthlyCardData_ByID(kCard); }
  // A day later, with the clock trusted again.
  void NextDay(int days = 1) {
    game.Away(86400.0 * days);
    game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });
  }

  MapGame game{kCardSold};
};

// The first collection fixes the first day; the next local day has its goods again; days left count the days since.
TEST_F(ShopMonthlyCard, ACollectionADayFromTheFirstUntilTheDaysAreSpent) {
  EXPECT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), 1);
  ASSERT_TRUE(Cards().CollectMonthlyCardOnceTime(kCard));
  EXPECT_GT(Card().startCollectTimeStamp, 0);
  EXPECT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), 0) << "taken today";
  EXPECT_EQ(Cards().GetMonthlyCardRemainingCollectionDays(kCard), 29);
  EXPECT_EQ(Card().collectGoodsCountDic.GetOr(1002, 0), 20);
  EXPECT_EQ(Card().collectGoodsCountDic.GetOr(1013, 0), 500);

  for (int day = 1; day <= 9; ++day) {
    NextDay();
    ASSERT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), 1) << day;
    ASSERT_TRUE(Cards().CollectMonthlyCardOnceTime(kCard));
  }
  NextDay(3);
  EXPECT_EQ(Cards().GetMonthlyCardRemainingCollectionDays(kCard), 18) << "collected on days 0 to 9, asked on day 12";

  // Skipped days are spent too: on day 30 the card has run out without a collection.
  NextDay(18);
  EXPECT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), -1);
  EXPECT_EQ(Card().monthlyCardStatus, ShopMonthlyCardModel::NOT_BUY);
  EXPECT_EQ(Card().collectGoodsCountDic.GetOr(1002, 0), 200) << "what was collected stays counted";
}

// Without trusted time nothing is collected, and the refresh waits; with it, the refresh comes two seconds after the
// next local midnight.
TEST_F(ShopMonthlyCard, NothingIsCollectedWithoutTrustedTimeAndTheRefreshComesAfterMidnight) {
  Realtime& clock = *GameServer::GetInstance().realtime;
  clock.SetValid(false);
  EXPECT_FALSE(Cards().CollectMonthlyCardOnceTime(kCard));
  EXPECT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), -1);
  int timer = 0;
  EXPECT_FALSE(Cards().CheckMonthlyCardRefreshTime(timer));
  EXPECT_EQ(timer, 1024);
  game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });

  const platform::CivilTime local = platform::Clock::ToLocal(platform::Clock::UnixSeconds());
  const int toLate = ((23 - local.hour + 24) % 24) * 3600 + (59 - local.minute) * 60 - local.second;
  game.Away(toLate > 0 ? toLate : toLate + 86400);
  game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });
  const platform::CivilTime late = platform::Clock::ToLocal(platform::Clock::UnixSeconds());
  ASSERT_EQ(late.hour, 23);
  ASSERT_EQ(late.minute, 59);
  ASSERT_TRUE(Cards().CheckMonthlyCardRefreshTime(timer));
  EXPECT_EQ(timer, 62 - late.second);
}

}  // namespace
}  // namespace fern
