#include <gtest/gtest.h>

#include "activities/messages.h"
#include "persistence/player.h"
#include "ranking/level_activity_control.h"
#include "ranking/level_rank_data.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

constexpr int kRace = 3501;

// The shipped race: levels 301-306 in a chain, 301 and 304 replaced at three stars by 307 and 308.
class LevelRace : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    race = LoadPlayer().levelActivityControl.Get();
  }
  void Start() { Notify(MSG_ACTIVITY_CHANGE_STATE, kRace, ActivityState::START); }
  void Win(int level, int stars, float seconds) {
    race->SetOnGoingLevel(true, level);
    race->SetLevelCurrUseTime(level, seconds);
    race->OnLevelComplete(level, stars);
  }

  LevelActivityControl* race = nullptr;
};

TEST_F(LevelRace, TheRaceOpensItsFirstLevelAndEachWinOpensTheNext) {
  Start();
  Start();  // again at the next start of the game
  EXPECT_EQ(race->GetAllLevelIds(), (std::vector<int>{301, 302, 303, 304, 305, 306}));
  EXPECT_TRUE(race->LevelActivityLevelIsUnlocked(301));
  EXPECT_FALSE(race->LevelActivityLevelIsUnlocked(302));
  EXPECT_EQ(race->GetNewUnlockLevelId(), 301);
  EXPECT_EQ(race->TotalNeedStar(), 18);

  Win(301, 2, 200);
  EXPECT_TRUE(race->LevelActivityLevelIsUnlocked(302));
  EXPECT_EQ(race->GetAllLevelIds()[0], 301) << "two stars keep the slot";
  Win(301, 3, 150);
  EXPECT_EQ(race->GetMinUseTime(301), 150) << "the best time is kept";
  EXPECT_EQ(race->GetAllLevelIds()[0], 307) << "three stars give the slot to the harder level";
  EXPECT_EQ(race->GetMinUseTime(307), 150) << "which inherits the best time";
  Win(302, 1, 400);
  // An ordinary level's stars count for no race.
  Win(201, 3, 50);
  EXPECT_EQ(race->TotalStar(), 4);
  EXPECT_EQ(race->TotalMinTime(), 150 + 150 + 400);

  Start();
  EXPECT_EQ(race->GetAllLevelIds()[0], 307) << "a replaced level does not come back";
}

// The race's end throws away its own levels' maps, runs and records, and nothing of the ordinary levels.
TEST_F(LevelRace, DeletingTheRaceLeavesOrdinaryLevelsAlone) {
  Start();
  Win(301, 2, 200);
  Win(201, 3, 50);
  race->SetOnGoingLevel(true, 302);
  race->SetLevelCurrUseTime(302, 30);
  race->SetOnGoingLevel(true, 202);
  race->SetLevelCurrUseTime(202, 40);
  Notify(MSG_ACTIVITY_DELETE_DATA, 3201, -1);  // another activity's end changes nothing here
  EXPECT_TRUE(race->LevelActivityLevelIsOnGoing(302));

  Notify(MSG_ACTIVITY_DELETE_DATA, kRace, -1);
  EXPECT_TRUE(race->GetAllLevelIds().empty());
  EXPECT_FALSE(race->LevelActivityLevelIsOnGoing(302));
  EXPECT_EQ(race->GetLevelTotalStarNum(301), 0);
  EXPECT_TRUE(race->LevelActivityLevelIsOnGoing(202));
  EXPECT_EQ(race->GetLevelCurrUseTime(202), 40);
  EXPECT_EQ(race->GetLevelTotalStarNum(201), 3);
  EXPECT_TRUE(race->LevelActivityLevelIsCompleted(201));
  EXPECT_FALSE(race->LevelActivityLevelIsCompleted(301));
}

// A joined entry whose reward is unpaid waits, saved, for a map; one that owes nothing is dropped with the race.
TEST_F(LevelRace, AStarRankingOwedWithoutAMapWaitsForOne) {
  Start();
  LevelRankData& ranking = *race->RunTimeData().levelRankData;
  LevelRankEntityData& owed = ranking.GetEntity(kRace);
  owed.Join = true;
  owed.Rank = 3;
  owed.GroupIds = "71010:350100";
  EXPECT_EQ(&ranking.GetEntity(kRace), &owed);
  ranking.GetEntity(9999);
  EXPECT_EQ(LevelRankController::GroupId(kRace), 71010);
  Notify(MSG_ACTIVITY_DELETE_DATA, kRace, -1);
  race = ReloadPlayer().levelActivityControl.Get();
  ASSERT_EQ(race->RunTimeData().levelRankData->entityDataList.size(), 1u);
  EXPECT_TRUE(race->RunTimeData().levelRankData->GetEntity(kRace).Join);
  EXPECT_FALSE(race->RunTimeData().levelRankData->SettleEnded(-1)) << "still no map";
}

}  // namespace
}  // namespace fern
