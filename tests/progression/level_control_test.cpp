/*
 * Checks the saved progress of levels: the record each one has, the marks that unlock it, its
 * stars, and what a reset or a reload keeps. The fixture fills the level and form tables and then
 * loads a player, whose level control the tests drive through its setters or by writing to a
 * record directly. Reload stands for a restart, after which the same questions are asked of the
 * newly loaded control.
 */
#include <gtest/gtest.h>

#include "persistence/player.h"
#include "progression/level_control.h"
#include "progression/ui_levelfromdata.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// Levels 100 to 103 are normal ones, 104 a time-limited one; passing one of form 1 reaches levels 100 to 102.
class LevelProgress : public testing::Test {
 protected:
  // The rows go in before the player is loaded, because loading is what makes a record for each
  // level in the table. Row 4 repeats level 101 in form 1 and row 7 has a form that is no number,
  // both for the form index test.
  void SetUp() override {
    LoadTables();
    SetRows("table_level", "id,Type,LevelGroup\n100,2,1\n101,2,1\n102,2,1\n103,4,2\n104,3,2");
    SetRows("table_level_group", "id,FormID,LevelID\n1,1,100\n2,1,101\n3,1,102\n4,1,101\n5,2,103\n6,2,104\n7,x,105");
    levels = LoadPlayer().levelControl.Get();
  }

  // Points levels at the reloaded player's control, so a record reference taken earlier must be
  // fetched again through Record.
  LevelControl& Reload() { return *(levels = ReloadPlayer().levelControl.Get()); }
  LevelDataInfo& Record(int id) const { return levels->Data().GetLevelData(id); }

  LevelControl* levels = nullptr;
};

TEST_F(LevelProgress, ANewArchiveHasARecordForEveryLevelAndUnlocksOnlyTheFirst) {
  for (const int id : {100, 101, 104, 9998}) {
    ASSERT_TRUE(levels->Data().HasLevel(id)) << id;
    const LevelDataInfo& level = Record(id);
    EXPECT_EQ(level.LevelId, id);
    EXPECT_TRUE(level.isNewLevel && level.isFirstEnterLevel);
    EXPECT_EQ(level.LevelStatu, 1);
    EXPECT_EQ(level.LevelCirculCount, 1);
    EXPECT_EQ(level.rewardIndex, 1);
    EXPECT_EQ(level.TimeLevelBuyTimes, 1);
    EXPECT_EQ(level.PassLevelCount + level.CurrentStarNum + level.LevelOnGoingScore, 0);
  }
  EXPECT_TRUE(levels->UnlockLogic().IsLevelUnlocked(100));
  EXPECT_FALSE(levels->UnlockLogic().IsLevelUnlocked(101));
  EXPECT_EQ(levels->UnlockLogic().GetUnlockLevels(), std::vector<int>{100});
}

// A level opens with a completion mark and a plan mark together: 101 has only the first, 103 only
// the second, and 102 has both.
TEST_F(LevelProgress, ALevelNeedsBothMarksOrTheDefaultSet) {
  LevelUnlockLogic& unlock = levels->UnlockLogic();
  unlock.OnCompleteLevel({101, 102});
  EXPECT_FALSE(unlock.IsLevelUnlocked(101));
  unlock.OnUnlockPlan({102, 103});
  EXPECT_FALSE(unlock.IsLevelUnlocked(101));
  EXPECT_TRUE(unlock.IsLevelUnlocked(102));
  EXPECT_FALSE(unlock.IsLevelUnlocked(103));
  unlock.ForceUnlockLevel(100);
  // Forcing a level that is already in the default set stores it twice, but the list of unlocked
  // levels still names it once.
  EXPECT_EQ(levels->Data().levelsByDefault, (std::vector<int>{100, 100}));
  EXPECT_EQ(unlock.GetUnlockLevels(), (std::vector<int>{100, 102}));
  // This switch overrides the marks, so 103 opens with its plan mark alone.
  unlock.unlockAll = true;
  EXPECT_TRUE(unlock.IsLevelUnlocked(103));
}

TEST_F(LevelProgress, TheRecordsAndMarksSurviveARestart) {
  levels->SetOnGoingScoreNum(101, 340);
  levels->SetIsNewLevel(101, false);
  levels->LevelStatu(104, 2);
  levels->UnlockLogic().OnUnlockPlan({101});
  // The return value is the number of stars gained, here 2 from none.
  EXPECT_EQ(levels->LevelStarNum(101, 2), 2);
  Record(102).PassLevelCount = 1;  // as an older game kept it

  Reload();
  EXPECT_EQ(levels->GetLevelOnGoingScoreNum(101), 340);
  EXPECT_FALSE(levels->GetLevelIsNewLevel(101));
  EXPECT_EQ(levels->GetLevelStatu(104), 2);
  EXPECT_EQ(levels->GetLevelStarNum(101), 2);
  // A passed level marks its form again at each load, without repeats.
  EXPECT_EQ(levels->Data().levelsMarkedByLevel, (std::vector<int>{100, 101, 102}));
  // 101 was never passed. Its completion mark comes from the pass of 102, which shares form 1, and
  // its plan mark was saved.
  EXPECT_TRUE(levels->UnlockLogic().IsLevelUnlocked(101));
  Reload();
  EXPECT_EQ(levels->Data().levelsMarkedByLevel, (std::vector<int>{100, 101, 102}));
}

// The new rows name only 107, and the stars saved for 101 are still there after the load.
TEST_F(LevelProgress, ALevelAddedToTheTableGetsAFreshRecordOnLoad) {
  Record(101).CurrentStarNum = 3;
  SetRows("table_level", "id,Type\n107,2");
  Reload();
  ASSERT_TRUE(levels->Data().HasLevel(107));
  EXPECT_EQ(Record(107).LevelStatu, 1);
  EXPECT_EQ(Record(107).TimeLevelBuyTimes, 1);
  EXPECT_EQ(levels->GetLevelStarNum(101), 3);
}

// Reads of an unknown level give 0 or false, except the reward index and the circulation count,
// which start at 1. A write to it is dropped and makes no record.
TEST_F(LevelProgress, AnswersForALevelWithoutARecord) {
  EXPECT_EQ(levels->GetLevelStarNum(5), 0);
  EXPECT_EQ(levels->GetLevelStatu(5), 0);
  EXPECT_EQ(levels->GetLevelRewardIndex(5), 1);
  EXPECT_EQ(levels->GetLevelCirculCount(5), 1);
  EXPECT_FALSE(levels->GetLevelIsNewLevel(5));
  EXPECT_FALSE(levels->IsFiretEnterLevel(5));
  EXPECT_EQ(levels->LevelStarNum(5, 3), 0);
  levels->SetOnGoingScoreNum(5, 10);
  EXPECT_FALSE(levels->Data().HasLevel(5));
}

// Each call returns only the improvement: 2, then 0 for an equal and a lower result, then 3 - 2 =
// 1. Levels 100 and 104 make 3 + 1 = 4, and the plain total also takes in the 2 of 9998.
TEST_F(LevelProgress, StarsOnlyRiseAndCountForLevelsOfTypesTwoToFour) {
  EXPECT_EQ(levels->LevelStarNum(100, 2), 2);
  EXPECT_EQ(levels->LevelStarNum(100, 2), 0);
  EXPECT_EQ(levels->LevelStarNum(100, 1), 0);
  EXPECT_EQ(levels->LevelStarNum(100, 3), 1);
  levels->LevelStarNum(104, 1);
  levels->LevelStarNum(9998, 2);
  EXPECT_EQ(levels->GetAllLevelStar(), 4);
  EXPECT_EQ(levels->Data().GetTotalStar(), 6);
}

// The reference is held across the reset, which therefore has to change the record in place. The
// buy count returns to 1, as in a new record, and not to 0.
TEST_F(LevelProgress, AResetForgetsTheRunAndKeepsWhatWasEarned) {
  LevelDataInfo& level = Record(104);
  level.LevelStatu = 2;
  level.LevelOnGoingScore = 80;
  level.OnGoingStarNum = 2;
  level.LevelCurrTime = 30;
  level.PassLevelConditionNum = 4;
  level.TimeLevelRemainingTime = 12;
  level.TimeLevelUseTime = 48;
  level.TimeLevelBuyTimes = 3;
  level.CurrentStarNum = 2;
  level.PassLevelCount = 1;
  level.LevelMaxScore = 300;
  level.rewardIndex = 2;
  levels->LevelReset(104);
  EXPECT_EQ(level.LevelStatu, 1);
  EXPECT_EQ(level.LevelOnGoingScore + level.OnGoingStarNum + level.PassLevelConditionNum, 0);
  EXPECT_EQ(level.LevelCurrTime + level.TimeLevelRemainingTime + level.TimeLevelUseTime, 0);
  EXPECT_EQ(level.TimeLevelBuyTimes, 1);
  EXPECT_EQ(level.CurrentStarNum, 2);
  EXPECT_EQ(level.PassLevelCount, 1);
  EXPECT_EQ(level.LevelMaxScore, 300);
  EXPECT_EQ(level.rewardIndex, 2);
}

// 100 needs one pass to become active, while 101 is active without any.
TEST_F(LevelProgress, GuideLevelsAreInactiveUntilPassed) {
  EXPECT_FALSE(levels->IsActiveSelf(100));
  EXPECT_TRUE(levels->IsActiveSelf(101));
  Record(100).PassLevelCount = 1;
  EXPECT_TRUE(levels->IsActiveSelf(100));
}

TEST_F(LevelProgress, TheLeaveAdvertWaitsForTheGateLevel) {
  const int gate = levels->LevelExitPlayAdNeedCompleteLevelId;
  ASSERT_TRUE(levels->Data().HasLevel(gate));
  // Picks a level that is sure to differ from the gate, whichever one the control names.
  const int other = gate == 101 ? 100 : 101;
  EXPECT_FALSE(levels->JudgeLevelExitPlayAdNeedCompleteLevelId(other));
  // One pass of the gate opens the advert for other levels, but the gate itself needs a second.
  Record(gate).PassLevelCount = 1;
  EXPECT_FALSE(levels->JudgeLevelExitPlayAdNeedCompleteLevelId(gate));
  EXPECT_TRUE(levels->JudgeLevelExitPlayAdNeedCompleteLevelId(other));
  Record(gate).PassLevelCount = 2;
  EXPECT_TRUE(levels->JudgeLevelExitPlayAdNeedCompleteLevelId(gate));
}

// 101 stands in rows 2 and 4 and is listed once, at its first place.
TEST_F(LevelProgress, TheFormIndexKeepsTableOrderWithoutRepeats) {
  const UILevelfromdata forms;
  EXPECT_EQ(forms.GetAllLevelIDs(1), (std::vector<int>{100, 101, 102}));
  EXPECT_EQ(forms.GetAllLevelIDs(0), std::vector<int>{105});  // a form that is no number
  EXPECT_TRUE(forms.GetAllLevelIDs(99).empty());              // a form without rows
}

}  // namespace
}  // namespace fern
