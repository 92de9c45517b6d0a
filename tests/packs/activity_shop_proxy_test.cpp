#include <gmock/gmock.h>

#include "activitylevel/messages.h"
#include "core/game_server.h"
#include "core/time/scheduler.h"
#include "packs/activity_shop_messages.h"
#include "packs/activity_shop_proxy.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using platform::Clock;

constexpr int64_t kMorning = 1'800'000'000;  // 08:00 at Greenwich
constexpr int kTide = 3101;
constexpr int kFreeJar = 310201;     // free again an hour after each free take
constexpr int kDiamondJar = 310202;  // never free

class ActivityShops : public InterfaceTest {
 protected:
  ActivityShops() {
    Clock::UseManual(kMorning * 1000);
    Clock::SetTimeZone(0);
    LoadPlayer();
    AddEventListener(MSG_ACTIVITYSHOP_MYSTERYJAR_FREECD, {this, [this](int bag, int left) {
                                                            if (bag == kFreeJar) lastCount = left;
                                                          }});
  }
  static ActivityShopProxy& Store() { return *GameServer::GetInstance().player->activityShopProxy; }
  static void Play(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      Clock::Advance(1);
      Scheduler::GetInstance().Update();
    }
  }

  int lastCount = -1;
};

// A jar with a free take is free until it is taken, then counts down its hour and is free again; a jar without one
// is always charged.
TEST_F(ActivityShops, AFreeJarCountsDownAfterEachTake) {
  Notify(MSG_ACTIVITY_ENTER, kTide);
  EXPECT_FALSE(Store().GetBagIsInFreeCD(kFreeJar));
  EXPECT_TRUE(Store().GetBagIsInFreeCD(kDiamondJar));
  Store().SetLastRefreshFreeTime(kTide, kFreeJar, kMorning);
  Scheduler::GetInstance().Update();
  EXPECT_TRUE(Store().GetBagIsInFreeCD(kFreeJar));
  EXPECT_EQ(lastCount, 3599);
  Play(3590);
  EXPECT_TRUE(Store().GetBagIsInFreeCD(kFreeJar));
  Play(20);
  EXPECT_EQ(lastCount, 0);
  EXPECT_FALSE(Store().GetBagIsInFreeCD(kFreeJar));
}

// A take recorded after the clock went back is held back rather than counted; once the clock has passed the take by
// the jar's hour, the next look at the claims sets the jar free, so it is not charged.
TEST_F(ActivityShops, AHeldBackJarIsSetFreeOnceItsTimeHasPassed) {
  Notify(MSG_ACTIVITY_ENTER, kTide);
  Store().SetLastRefreshFreeTime(kTide, kFreeJar, kMorning + 600);
  EXPECT_TRUE(Store().GetBagIsInFreeCD(kFreeJar));
  EXPECT_EQ(Store().FreeCDStates().GetOr(kFreeJar, 99), 0) << "held back";
  Clock::Advance(600 + 3600);
  Store().StartFreeCD();
  EXPECT_EQ(lastCount, 0);
  EXPECT_FALSE(Store().GetBagIsInFreeCD(kFreeJar));
}

// A discount pack sells its limit for the day, and is for sale again from the first seconds of the next day; the
// tide pools' first pack sells two a day.
TEST_F(ActivityShops, TheDiscountShopsDayEndsAtLocalMidnight) {
  Notify(MSG_ACTIVITY_ENTER, kTide);
  UIDiscountShopData& table = Store().DiscountTable();
  ASSERT_EQ(table.GetDiscountShopTableDatasOfCanBuy_By_ActivityID(kTide).size(), 2u);
  EXPECT_TRUE(Store().DiscountBuyOnceTime(kTide, 3111));
  EXPECT_EQ(table.GetDiscountShopTableDatasOfCanBuy_By_ActivityID(kTide).front().goodsID, 3111);
  EXPECT_TRUE(Store().DiscountBuyOnceTime(kTide, 3111));
  EXPECT_FALSE(Store().DiscountBuyOnceTime(kTide, 99)) << "no such goods";
  ASSERT_EQ(table.GetDiscountShopTableDatasOfCanBuy_By_ActivityID(kTide).size(), 1u);
  EXPECT_EQ(table.GetDiscountShopTableDatasOfCanBuy_By_ActivityID(kTide).front().goodsID, 3112);
  Play(16 * 3600 - 5);
  EXPECT_EQ(Store().GetDiscountBuyTimes(kTide, 3111), 2) << "before midnight";
  Play(10);
  EXPECT_EQ(Store().GetDiscountBuyTimes(kTide, 3111), 0);
  EXPECT_EQ(table.GetDiscountShopTableDatasOfCanBuy_By_ActivityID(kTide).size(), 2u);
}

// The times at which the discount window opens by itself are read whatever goods slots the pack fills: the tide
// pools' first pack has two goods and may open at a third time.
TEST_F(ActivityShops, ADiscountPacksShowTimesDoNotDependOnItsGoodsSlots) {
  SetCell("table_activity_shop1", 1, "ShowTime3", 2400);
  Notify(MSG_ACTIVITY_ENTER, kTide);
  const UIDiscountShopTableData* pack = Store().DiscountTable().GetDiscountShopTableData_By_GoodsID(3111, kTide);
  ASSERT_TRUE(pack);
  ASSERT_EQ(pack->discountShopItemTableDatas.size(), 2u);
  EXPECT_THAT(pack->showTimes, testing::ElementsAre(600, 1800, 2400));
}

}  // namespace
}  // namespace fern
