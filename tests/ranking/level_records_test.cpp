#include <gtest/gtest.h>

#include "persistence/player.h"
#include "ranking/level_activity_control.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// Level 200 opens 201 when won; 201 gives its slot to 202 once it has three stars.
class LevelRecords : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    SetRows("table_level", "id,Type,LockedId,ReplacedId\n200,2,-1,-1\n201,2,200,202\n202,2,201,-1\n300,3,-1,-1");
    race = LoadPlayer().levelActivityControl.Get();
  }

  LevelActivityControl* race = nullptr;
};

TEST_F(LevelRecords, ARunRecordKeepsItsStateAcrossARestartUntilTheWin) {
  EXPECT_FALSE(race->LevelActivityLevelIsOnGoing(300));
  EXPECT_EQ(race->GetLevelRemainingTime(300), 0);
  race->SetLevelCurrUseTime(300, 5);  // nothing to write to yet
  race->SetOnGoingLevel(true, 300);
  EXPECT_EQ(race->GetLevelRemainingTime(300), LevelActivityControlOnGoingLevelModel::kNotStarted);
  EXPECT_EQ(race->GetLevelCurrUseTime(300), 0);
  race->SetLevelRemainingTime(300, 120);
  race->SetAddLevelRemainingTime(300, -20.5f);
  race->SetLevelCurrUseTime(300, 42.5f);
  race->SetLevelOnGoingStarNum(300, 2);
  race->SetLevelPassLevelConditionNum(300, 3);
  race->SetOnGoingLevel(true, 300);  // begun twice, still the same run

  race = ReloadPlayer().levelActivityControl.Get();
  EXPECT_EQ(race->GetLevelRemainingTime(300), 99.5f);
  EXPECT_EQ(race->GetLevelCurrUseTime(300), 42.5f);
  EXPECT_EQ(race->GetLevelOnGoingStarNum(300), 2);
  EXPECT_EQ(race->GetLevelPassLevelConditionNum(300), 3);

  race->OnLevelComplete(300, 2);
  EXPECT_FALSE(race->LevelActivityLevelIsOnGoing(300));
  EXPECT_TRUE(race->LevelActivityLevelIsCompleted(300));
}

// A level outside the race ends its run and counts as completed, but gets no best of its own, nor a new slot when it
// names a replacement; a best that an older save kept for such a level still reads, and goes on being the best.
TEST_F(LevelRecords, ALevelOutsideTheRaceKeepsNoBestOfItsOwn) {
  race->SetOnGoingLevel(true, 201);
  race->SetLevelCurrUseTime(201, 42.5f);
  race->OnLevelComplete(201, 3);
  EXPECT_FALSE(race->LevelActivityLevelIsOnGoing(201));
  EXPECT_TRUE(race->LevelActivityLevelIsCompleted(201));
  EXPECT_FALSE(race->RunTimeData().levelModels.Contains(201));
  EXPECT_EQ(race->GetLevelTotalStarNum(201), 0);
  EXPECT_EQ(race->GetMinUseTime(201), 0);
  EXPECT_EQ(race->GetNewAddStarNum(), 0);
  EXPECT_FALSE(race->LevelActivityLevelIsUnlocked(202)) << "no replacement";

  Ptr<LevelActivityControlLevelModel> kept = Make<LevelActivityControlLevelModel>();
  kept->levelId = 300;
  kept->TotalStarNums = 1;
  kept->MinUseTime = 80;
  race->RunTimeData().levelModels.Add(300, kept);
  race = ReloadPlayer().levelActivityControl.Get();
  EXPECT_EQ(race->GetLevelTotalStarNum(300), 1);
  EXPECT_EQ(race->GetMinUseTime(300), 80);
  race->SetOnGoingLevel(true, 300);
  race->SetLevelCurrUseTime(300, 60);
  race->OnLevelComplete(300, 2);
  EXPECT_EQ(race->GetLevelTotalStarNum(300), 2);
  EXPECT_EQ(race->GetMinUseTime(300), 60);
  race->RunTimeData().activityId = 3599;
  SetRows("table_activity", "id,ActivityType,LevelGroupId\n3599,5,99");
  SetRows("table_level_group", "id,FormID,LevelID\n99,99,200");
  EXPECT_EQ(race->TotalStar(), 0) << "it counts for no race";
}

TEST_F(LevelRecords, AWinKeepsTheBestStarsAndTimeAndOpensTheNextLevel) {
  race->GM_UnlockLevelId(200);
  race->RunTimeData().levelIds = {200, 201};
  race->SetOnGoingLevel(true, 200);
  race->SetLevelCurrUseTime(200, 30);
  race->OnLevelComplete(200, 2);
  EXPECT_EQ(race->GetLevelTotalStarNum(200), 2);
  EXPECT_EQ(race->GetNewAddStarNum(), 2);
  EXPECT_EQ(race->GetMinUseTime(200), 30);
  EXPECT_TRUE(race->LevelActivityLevelIsUnlocked(201));
  EXPECT_EQ(race->GetNewUnlockLevelId(), 201);

  // Won again without a run record: there is no time to compare, and the best one stays.
  race->OnLevelComplete(200, 3);
  EXPECT_EQ(race->GetMinUseTime(200), 30);
  EXPECT_EQ(race->GetNewAddStarNum(), 1);
  race->SetOnGoingLevel(true, 200);
  race->SetLevelCurrUseTime(200, 40);
  race->OnLevelComplete(200, 1);
  EXPECT_EQ(race->GetMinUseTime(200), 30);
  EXPECT_EQ(race->GetLevelTotalStarNum(200), 3);
}

TEST_F(LevelRecords, OnlyThreeStarsGiveALevelsSlotToItsReplacement) {
  race->RunTimeData().levelIds = {200, 201};
  race->GM_UnlockLevelId(201);
  race->SetOnGoingLevel(true, 201);
  race->SetLevelCurrUseTime(201, 10.7f);
  race->OnLevelComplete(201, 2);
  EXPECT_EQ(race->GetAllLevelIds(), (std::vector<int>{200, 201}));
  race->OnLevelComplete(201, 3);
  EXPECT_EQ(race->GetAllLevelIds(), (std::vector<int>{200, 202}));
  EXPECT_TRUE(race->LevelActivityLevelIsUnlocked(202));
  EXPECT_EQ(race->GetMinUseTime(202), 10.7f);  // inherited
  // The totals are the race's: of the levels of its group and their replacements.
  SetRows("table_activity", "id,ActivityType,LevelGroupId\n3599,5,99");
  SetRows("table_level_group", "id,FormID,LevelID\n99,99,200\n100,99,201");
  race = ReloadPlayer().levelActivityControl.Get();
  race->RunTimeData().activityId = 3599;
  EXPECT_EQ(race->TotalStar(), 3);
  EXPECT_EQ(race->TotalMinTime(), 21);  // 21.4, truncated
}

}  // namespace
}  // namespace fern
