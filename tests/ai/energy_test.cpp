/*
 * Checks the two kinds of energy, the workers and the price table against a clock that the tests
 * move by hand. Spending starts a wait, and a finished wait can be credited by the scheduler's
 * timer, by an explicit calculation or when the player is loaded again. Many tests let two of
 * these notice the same stretch of time, to show that it is paid once and that the remainder
 * carries over. The energy and worker tests share one fixture, under a different name for each
 * subject.
 */
#include <gmock/gmock.h>

#include "account/notifications/notification_body.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/common_fun.h"
#include "ai/energy/messages.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_control.h"
#include "ai/energy/worker_physical_control.h"
#include "ai/energy/workerphysical_data_table.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "platform/app/clock.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using platform::Clock;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum MonitorOperation;

// The fixture multiplies this by 1000 for the clock, which takes milliseconds. The hour matters to
// the tests about midnight and the afternoon reminder.
constexpr int64_t kMorning = 1'800'000'000;  // 08:00 at Greenwich
constexpr auto kWhy = BI::ObtainPath::GM;

// A player with 10 of 10 level energy and 5 temporary, and 20 of 20 worker energy. A point takes 100 seconds.
class EnergyTest : public InterfaceTest {
 protected:
  EnergyTest() {
    // Clock, time zone and tables are set before the player is loaded, so that its first time
    // stamps and limits come from them.
    Clock::UseManual(kMorning * 1000);
    Clock::SetTimeZone(0);
    SetRows("table_baseconfig", "id,Parameter1\n101,10\n107,5\n110,20\n112,100\n222,30\n111,2\n114,1");
    // The wait for a level point depends on how many points are missing, hence one row for each
    // number from 1 to 10. A test can change a single row to give one step another length.
    for (int missing = 1; missing <= 10; ++missing) SetCell("table_level_energy", missing, "Time", 100);
    LoadPlayer();
    // Keeps each reported change together with the balance after it, in the order of arrival.
    AddEventListener(MSG_BI_EVENT_CURRENCY, {this, [this](int64_t, int change, BI::ObtainPath, int balance) {
                                               reports.emplace_back(change, balance);
                                             }});
  }

  static void Play(int seconds) {
    // The scheduler runs after each second, as in normal play. Skip makes one jump with one
    // update, so a timer may find several periods over at once. Clock::Advance alone leaves the
    // scheduler unaware.
    for (int second = 0; second < seconds; ++second) Skip(1);
  }
  static void Skip(int seconds) {
    Clock::Advance(seconds);
    Scheduler::GetInstance().Update();
  }

  static PhysicalProxy& Level() { return *GameServer::GetInstance().player->physical; }
  static WorkerPhysicalControl& Energy() { return *GameServer::GetInstance().player->workerPhysicalControl; }
  static WorkerControl& Workers() { return *GameServer::GetInstance().player->workerControl; }

  std::vector<std::pair<int, int>> reports;
};

using PhysicalProxyTest = EnergyTest;

// The 3 come out of the 5 temporary points, so the level energy is still full and nothing is being
// waited for. The 7 take the last 2 and 5 of the level energy, which starts a wait of 100 seconds.
// With 5 left, a request for 6 is refused whole and not reported.
TEST_F(PhysicalProxyTest, SpendsTemporaryEnergyFirstAndRefusesWhatItLacks) {
  EXPECT_TRUE(Level().OperationCoin(3, Minus, kWhy));
  EXPECT_EQ(Level().SecondsLeft(), 0);
  EXPECT_TRUE(Level().OperationCoin(7, Minus, kWhy));
  EXPECT_EQ(Level().SecondsLeft(), 100);
  EXPECT_TRUE(Level().PhysicalAdIsReady());
  EXPECT_FALSE(Level().OperationCoin(6, Minus, kWhy));
  EXPECT_THAT(reports, ElementsAre(Pair(-3, 12), Pair(-7, 5)));
}

TEST_F(PhysicalProxyTest, CreditsEachWaitOnceInPlayAndAcrossRestarts) {
  SetCell("table_level_energy", 3, "Time", 50);
  // Takes the 5 temporary points and 4 of the level energy, which leaves 6 with 4 missing. The
  // waits are then 100, 50, 100 and 100 seconds, because only the row for 3 missing was changed.
  Level().OperationCoin(9, Minus, kWhy);
  Play(100);
  // The timer has already paid for these 100 seconds; calculating again must not add a second
  // point.
  Level().CalculatePhysical();
  EXPECT_EQ(Level().Physical(), 7);
  Play(50);
  EXPECT_EQ(Level().Physical(), 8);

  // Time away with no timer running. Loading credits one point for 100 of the 130 seconds and
  // keeps the other 30, so 70 more complete the last one.
  Clock::Advance(130);
  ReloadPlayer();
  EXPECT_EQ(Level().Physical(), 9);
  Play(70);
  EXPECT_EQ(Level().Physical(), 10);
  EXPECT_EQ(Level().TimeStamp(), 0);
}

TEST_F(PhysicalProxyTest, NeitherGainsFromAClockSetBackNorLosesWhatIsAboveTheCap) {
  Level().OperationCoin(6, Minus, kWhy);
  // The clock now stands before the stamp of the running wait. The negative time must give no
  // points and take none away from the 9.
  Clock::SetUnixMilliseconds((kMorning - 5000) * 1000);
  Level().CalculatePhysical();
  EXPECT_EQ(Level().Physical(), 9);
  // 9 + 4 = 13 is above the cap of 10. Recovery stops there, but the surplus is not cut off,
  // however long the wait.
  Level().OperationCoin(4, Plus, kWhy);
  Skip(100000);
  Level().CalculatePhysical();
  EXPECT_EQ(Level().Physical(), 13);
}

TEST_F(PhysicalProxyTest, RemindsWhenFullAndInTheAfternoon) {
  // 15 - 13 leaves 2, so 8 points are missing: 8 waits of 100 seconds are 13 minutes 20 seconds
  // after 08:00.
  Level().OperationCoin(13, Minus, kWhy);
  NotificationBody body;
  Level().GetPhysicalCompleteTime(body);
  Level().GetPhysicalIsGreatFive(body);
  EXPECT_EQ(body.Msgs.at(0).dateTime.ToString("HH:mm:ss"), "08:13:20");
  EXPECT_EQ(body.Msgs.at(1).dateTime.ToString("HH:mm:ss"), "17:00:00");
}

using WorkerPhysicalControlTest = EnergyTest;

TEST_F(WorkerPhysicalControlTest, CreditsTimeAwayOnceWhicheverNoticesItFirst) {
  Energy().WorkerPhysicalOperation(10, Minus, kWhy);
  // 350 seconds are 3 points and 50 seconds over. The calculation credits the 3, and the timer
  // then needs only the remaining 50 for the next point, not a full 100.
  Clock::Advance(350);
  Energy().CalculateWorkerPhysical();
  Play(49);
  EXPECT_EQ(Energy()._WorkerPhysical(), 13);
  Play(1);
  EXPECT_EQ(Energy()._WorkerPhysical(), 14);

  // Here the timer notices first: 2 points for 250 seconds, and the calculation after it finds
  // nothing more to credit.
  Skip(250);
  Energy().CalculateWorkerPhysical();
  EXPECT_EQ(Energy()._WorkerPhysical(), 16);
  Skip(100000);
  EXPECT_EQ(Energy()._WorkerPhysical(), 20);
  EXPECT_EQ(Energy()._LastTimerKeepingStamp(), 0);
}

// One period passes without a scheduler update and one in normal play, so two points are due in
// all: 20 - 10 - 1 + 2 = 11.
TEST_F(WorkerPhysicalControlTest, GoesOnRecoveringWhenAPeriodIsOverBeforeItsTimerStarts) {
  Energy().WorkerPhysicalOperation(10, Minus, kWhy);
  Scheduler::GetInstance().ChangeUser();
  Clock::Advance(100);
  Energy().WorkerPhysicalOperation(1, Minus, kWhy);
  Play(100);
  EXPECT_EQ(Energy()._WorkerPhysical(), 11);
}

TEST_F(WorkerPhysicalControlTest, RecoversFromNothingAfterARestart) {
  // Empties the energy completely. The 30 seconds before the restart still count, so 70 more make
  // the first point.
  Energy().WorkerPhysicalOperation(20, Minus, kWhy);
  Play(30);
  ReloadPlayer();
  Play(70);
  EXPECT_EQ(Energy()._WorkerPhysical(), 1);
}

// The grant of 30 counts at once, but its notice is held back until the animation plays. Spending
// 5 in between must not lose it: both notices say 20 + 30 - 5 = 45.
TEST_F(WorkerPhysicalControlTest, KeepsADialGrantWhileItsNoticeWaitsAndResetsTheDialAtMidnight) {
  std::vector<int> heard;
  Energy().AddWorkerPhysicalNotifyListen({this, [&](int64_t, int value) { heard.push_back(value); }});
  Energy().AddPhysicalByDial(30);
  EXPECT_THAT(heard, IsEmpty());
  Energy().WorkerPhysicalOperation(5, Minus, kWhy);
  Energy().PlayAddPhysicalAnimation();
  EXPECT_THAT(heard, ElementsAre(45, 45));

  // From 08:00 it is 16 hours to midnight. One second before it the dial is still used up, and at
  // midnight it is free again.
  Skip(16 * 3600 - 1);
  EXPECT_FALSE(Energy().IsCanGetPhysicalByDial());
  Skip(1);
  EXPECT_TRUE(Energy().IsCanGetPhysicalByDial());
}

TEST_F(WorkerPhysicalControlTest, CountsEveryRefusalButOnlyTheFirstTimesOfRunningLow) {
  std::vector<int> counts;
  // The balance goes 10, 8, 6, 4, and the last cost of 5 is refused. The count rises at 8 and at 6
  // but not at 4, and the refusal raises it again.
  for (const int cost : {10, 2, 2, 2, 5}) {
    EXPECT_EQ(Energy().WorkerPhysicalOperation(cost, Minus, kWhy), cost != 5);
    counts.push_back(Energy()._WorkerHypostheniaTimer());
  }
  EXPECT_THAT(counts, ElementsAre(0, 1, 2, 2, 3));
  // Unlike level energy, a refusal is reported here too, with the change that was asked for and
  // the balance left as it was.
  EXPECT_THAT(reports.back(), Pair(-5, 4));
}

TEST_F(WorkerPhysicalControlTest, StartsRecoveringWhenTheLimitRises) {
  // The energy was full at 20, so no wait was running; the new limit of 21 has to start one. 300
  // seconds would be enough for 3 points, but recovery stops at the limit.
  Notify(MSG_HEROIC_INSTANCE_PHYSICAL_UPPER_LIMIT, 21, 0);
  Play(300);
  EXPECT_EQ(Energy()._WorkerPhysical(), 21);
}

using WorkerControlTest = EnergyTest;

TEST_F(WorkerControlTest, TakesAWorkerAndItsEnergyBothOrNeither) {
  using enum CommonFun::UseWorkerResult;
  const auto work = [](int cost) {
    return CommonFun::UseWorker_VIT(true, GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE, cost, kWhy);
  };
  // 21 is more than the 20 held. The worker must not stay taken, since both of the 2 workers are
  // still needed for the calls that follow.
  EXPECT_EQ(work(21), NoVIT);
  EXPECT_EQ(work(3), Success);
  EXPECT_EQ(work(3), Success);
  ReloadPlayer();
  EXPECT_EQ(work(3), NoWorker);
  // 20 - 3 - 3 = 14: the call refused for want of a worker cost no energy.
  EXPECT_EQ(Energy()._WorkerPhysical(), 14);
  // No article holds them, so the refusal has counted them free again.
  EXPECT_FALSE(Workers().DisbandWorker());
  EXPECT_EQ(Workers().CurWorkerCount(), 2);
}

TEST_F(WorkerControlTest, AnExpiredExtraWorkerLeavesAsSoonAsSomeoneIsFree) {
  EXPECT_TRUE(Workers().AddExtraWorker());
  EXPECT_FALSE(Workers().AddExtraWorker());
  // All three are busy, the extra one included, so none can leave when the day is over. The
  // maximum stays at 3 until one is disbanded and the next second has passed.
  for (int worker = 0; worker < 3; ++worker) Workers().SummonWorker();
  Clock::Advance(86400);
  ReloadPlayer();
  Play(5);
  EXPECT_EQ(Workers().MaxWorkerCount(), 3);
  EXPECT_EQ(Workers().LeftTime(), 0) << "its time is up, whatever the save says is left";
  Workers().DisbandWorker();
  Play(1);
  EXPECT_FALSE(Workers().HasExtra());
  EXPECT_EQ(Workers().MaxWorkerCount(), 2);
  // CurWorkerCount counts the free workers. The one just freed makes up for the extra one that
  // left, and the other two are still at work.
  EXPECT_EQ(Workers().CurWorkerCount(), 0);
}

TEST_F(WorkerControlTest, FollowsAChangedNumberOfSlots) {
  Workers().AddExtraWorker();
  SetCell("table_baseconfig", 111, "Parameter1", 3);
  ReloadPlayer();
  EXPECT_EQ(Workers().CurWorkerCount(), 4);

  // Four at work against a new maximum of 3, which is 2 slots and the extra worker. The first one
  // disbanded only removes the surplus and leaves nobody free; the second becomes the first free
  // worker.
  for (int worker = 0; worker < 4; ++worker) Workers().SummonWorker();
  SetCell("table_baseconfig", 111, "Parameter1", 2);
  ReloadPlayer();
  EXPECT_EQ(Workers().MaxWorkerCount(), 3);
  EXPECT_TRUE(Workers().DisbandWorker());
  EXPECT_EQ(Workers().CurWorkerCount(), 0);
  EXPECT_TRUE(Workers().DisbandWorker());
  EXPECT_EQ(Workers().CurWorkerCount(), 1);
}

TEST(WorkerphysicalDataTable, FindsThePriceForAMapAndANumberOfPurchases) {
  LoadTables();
  // NumMin and NumMax both belong to the range, so 1 finds the first row and 2 the second. A
  // quantity that is not a number reads as 0, while a count or a map without a row gives a null
  // pointer, which callers have to check.
  SetRows("table_physical_buy", "id,LevelID,NumMin,NumMax,Quantity\n901,7,0,1,10\n902,7,2,3,x");
  const WorkerphysicalData_Table prices;
  EXPECT_EQ(prices.GetTableData(7, 1)->qualitity, 10);
  EXPECT_EQ(prices.GetTableData(7, 2)->qualitity, 0);
  EXPECT_EQ(prices.GetTableData(7, 4), nullptr);
  EXPECT_EQ(prices.GetTableData(8, 0), nullptr);
}

}  // namespace
}  // namespace fern
