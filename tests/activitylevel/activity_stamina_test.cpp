#include <gmock/gmock.h>

#include "activities/activity_config.h"
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activitylevel/activity_worker_physical_control.h"
#include "activitylevel/messages.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/workerphysical_data_table.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/scheduler.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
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

constexpr int64_t kMorning = 1'800'000'000;
constexpr auto kWhy = BI::ObtainPath::GM;
constexpr int kTide = 3101;
constexpr int64_t kStamina = GameConstants::GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE;

// The level activity with a stamina of 10 of 10 on its map, a point every 300 seconds.
class ActivityStamina : public InterfaceTest {
 protected:
  ActivityStamina() {
    Clock::UseManual(kMorning * 1000);
    Clock::SetTimeZone(0);
    SetRows("table_baseconfig", "id,Parameter1\n422,300\n423,-1");
    SetCell("table_homelevel", 1001, "ActivityPhysical", 10);
    SetRows("table_activity", "id,ActivityType,LevelId\n3998,1,201");
    LoadPlayer();
    AddEventListener(MSG_BI_EVENT_CURRENCY, {this, [this](int64_t figure, int change, BI::ObtainPath, int balance) {
                                               if (figure == kStamina) reports.emplace_back(change, balance);
                                             }});
    AddEventListener(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH_ACTIVITY, {this, [this] { ++shortages; }});
    activities = Make<OperationalActivities>();
    GameServer::GetInstance().SetOperationalActivities(activities);
    bundle = Make<ActivityBundle>();
    bundle->ActivityState = ActivityState::START;
    bundle->ActivityInfo = Make<ActivityInfo>();
    bundle->ActivityInfo->Id = kTide;
    bundle->ActivityInfo->LevelId = 9101;
    Notify(MSG_ACTIVITY_CHANGE_STATE, kTide, ActivityState::START);
  }

  void Enter() {
    activities->SetCurActivityBundle(bundle);
    Stamina().EntryActivity();
  }
  static void Play(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      Clock::Advance(1);
      Scheduler::GetInstance().Update();
    }
  }
  static ActivityWorkerPhysicalControl& Stamina() {
    return *GameServer::GetInstance().player->activityWorkerPhysicalControl;
  }
  static bool Spend(int num) { return CoinHelper::OperationNumber(kStamina, num, Minus, kWhy); }

  Ptr<OperationalActivities> activities;
  Ptr<ActivityBundle> bundle;
  std::vector<std::pair<int, int>> reports;
  int shortages = 0;
};

TEST_F(ActivityStamina, AnActivityStartsFullOnceAndOnlyWhereItsMapSellsStamina) {
  EXPECT_TRUE(Stamina().HasRecord(kTide));
  Enter();
  ASSERT_TRUE(Spend(4));
  Notify(MSG_ACTIVITY_CHANGE_STATE, kTide, ActivityState::START);
  EXPECT_EQ(Stamina()._WorkerPhysical(), 6) << "a second start makes no second record";
  Notify(MSG_ACTIVITY_CHANGE_STATE, 3998, ActivityState::START);
  EXPECT_FALSE(Stamina().HasRecord(3998)) << "its map sells no stamina";
  Notify(MSG_ACTIVITY_DELETE_DATA, kTide, 9101);
  EXPECT_FALSE(Stamina().HasRecord(kTide));
  EXPECT_EQ(Stamina()._WorkerPhysicalUpperLimit(), 0);
}

// A refused spend changes nothing and is not reported as spent; without a bound activity nothing is kept, so an add is
// refused too rather than lost at the next entry.
TEST_F(ActivityStamina, RefusalsChangeNothingAndReportNothing) {
  EXPECT_FALSE(CoinHelper::OperationNumber(kStamina, 5, Plus, kWhy)) << "no activity is bound yet";
  Enter();
  EXPECT_EQ(Stamina()._WorkerPhysical(), 10);
  EXPECT_FALSE(Spend(11));
  EXPECT_EQ(shortages, 1);
  EXPECT_TRUE(Spend(10));
  EXPECT_FALSE(Stamina().IsFixesCountDowning() && Stamina()._WorkerPhysical() == 10);
  EXPECT_THAT(reports, ElementsAre(Pair(-10, 0)));
  Stamina().ExitActivity();
  EXPECT_FALSE(Spend(1));
  EXPECT_EQ(shortages, 2);
}

// A spend starts a period from that moment. Its countdown fires at once and then each second, and the point comes back
// on its last firing, a second before the period's length; that moment starts the next period, up to the limit.
TEST_F(ActivityStamina, APointComesBackOnTheCountdownsLastFiringUpToTheLimit) {
  Enter();
  ASSERT_TRUE(Spend(3));
  EXPECT_TRUE(Stamina().IsFixesCountDowning());
  EXPECT_EQ(Stamina()._LastTimerKeepingStamp(), kMorning);
  Play(298);
  EXPECT_EQ(Stamina()._WorkerPhysical(), 7);
  Play(1);
  EXPECT_EQ(Stamina()._WorkerPhysical(), 8) << "back 299 seconds after the spend";
  EXPECT_EQ(Stamina()._LastTimerKeepingStamp(), kMorning + 299);
  Play(298);
  EXPECT_EQ(Stamina()._WorkerPhysical(), 8);
  Play(1);
  EXPECT_EQ(Stamina()._WorkerPhysical(), 9);
  Play(299);
  EXPECT_EQ(Stamina()._WorkerPhysical(), 10);
  EXPECT_FALSE(Stamina().IsFixesCountDowning());
  EXPECT_EQ(Stamina()._LastTimerKeepingStamp(), 0);
}

// Time away is caught up on return, the remainder staying in the running period; the bound activity's live value
// follows, so the next spend starts from what was regained and the period's timer is not paid twice.
TEST_F(ActivityStamina, TheCatchUpOnReturnIsNeverOverwrittenByTheNextSpend) {
  Enter();
  ASSERT_TRUE(Spend(7));
  Clock::Advance(1000);
  Stamina().CalculateWorkerPhysical();
  EXPECT_EQ(Stamina()._WorkerPhysical(), 6);
  EXPECT_EQ(Stamina()._LastTimerKeepingStamp(), kMorning + 900);
  ASSERT_TRUE(Spend(1));
  EXPECT_EQ(Stamina()._WorkerPhysical(), 5);
  Play(198);
  EXPECT_EQ(Stamina()._WorkerPhysical(), 5);
  Play(1);
  EXPECT_EQ(Stamina()._WorkerPhysical(), 6) << "the 200 seconds left of the period make a countdown of 200 firings";
  Clock::Advance(86400);
  Stamina().CalculateWorkerPhysical();
  EXPECT_EQ(Stamina()._WorkerPhysical(), 10);
}

TEST_F(ActivityStamina, TheDailyPurchasesStartAgainAtMidnight) {
  Enter();
  ASSERT_TRUE(Stamina().GetTableData());
  EXPECT_EQ(Stamina().GetTableData()->minNum, 0);
  for (int i = 0; i < 2; ++i) Stamina().OnBuyTimesAdd();
  EXPECT_EQ(Stamina().GetTableData()->minNum, 2);
  const int64_t midnight = Stamina()._DayStamp();
  Play(static_cast<int>(midnight - kMorning));
  EXPECT_EQ(Stamina().GetTableData()->minNum, 0);
  EXPECT_EQ(Stamina()._DayStamp(), midnight + 86400) << "the next countdown looks to the midnight after";
  for (int i = 0; i < 2; ++i) Stamina().OnBuyTimesAdd();
  Play(60);
  EXPECT_EQ(Stamina().GetTableData()->minNum, 2) << "purchases just after midnight count for the new day";
}

}  // namespace
}  // namespace fern
