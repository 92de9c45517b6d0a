/*
 * Loads a level table and then builds the score control from it, checking how a score turns into a
 * level with its progress and which awards a level lists. The table has to be loaded before the
 * control is built.
 */
#include <gtest/gtest.h>

#include "config/table_datas.h"
#include "core/score/score_system_control.h"

namespace fern {
namespace {

TEST(ScoreSystem, TheLevelFollowsFromTheScoreOfItsOwnMap) {
  // Row 2 belongs to another map and must not count here, or a score of 600 could land in level 9.
  TableDatas::LoadCsv("table_homelevel",
                      "id,LevelID,HomeLevel,SocreMin,Score,TaskAward1,TaskAwardPara1,TaskAward2\n"
                      "1,9998,1,0,100,1002,5,-1\n"
                      "2,9999,9,0,9000,-1,0,-1\n"
                      "3,9998,2,101,250,-1,0,-1\n"
                      "4,9998,3,251,500,-1,0,-1\n");
  const ScoreSystemControl control;
  const ScoreSystem& newHome = *control.scoreSystem_HeroicInstance;
  const struct {
    int score;
    int level;
    float progress;
  } cases[] = {{0, 1, 0}, {100, 1, 1}, {101, 2, 1.0f / 150}, {600, 3, 1}};
  for (const auto& each : cases) {
    float progress = -1;
    EXPECT_EQ(newHome.GetLevelByScore(each.score, &progress), each.level) << each.score;
    EXPECT_FLOAT_EQ(progress, each.progress) << each.score;
  }
  EXPECT_EQ(newHome.GetTableDataByLevel(1)->awardList.size(), 1u);
  // Level 9 exists only for map 9999, hence -1.
  EXPECT_EQ(newHome.GetTargetLevelMinScore(9), -1);
}

// The list ends at the first -1: an award after it is never read.
TEST(ScoreSystem, ALevelsAwardsEndAtTheFirstMinusOne) {
  // Row 1 stops at TaskAward2, so its award 20902 is left out. Row 2 has three awards before its
  // first -1.
  TableDatas::LoadCsv("table_homelevel",
                      "id,LevelID,HomeLevel,SocreMin,Score,TaskAward1,TaskAwardPara1,TaskAward2,TaskAward3,ArticleID3,"
                      "TaskAwardPara3,TaskAward4,TaskAward5\n"
                      "1,9998,1,0,100,1002,5,-1,1,20902,2,,-1\n"
                      "2,9998,2,101,200,1002,5,1012,1,20902,2,-1,-1\n");
  const ScoreSystemControl control;
  const auto& one = control.scoreSystem_HeroicInstance->GetTableDataByLevel(1)->awardList;
  // Must stop the test on failure, since the next lines index into the list.
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].type, 1002);
  EXPECT_EQ(one[0].count, 5);
  const auto& three = control.scoreSystem_HeroicInstance->GetTableDataByLevel(2)->awardList;
  ASSERT_EQ(three.size(), 3u);
  // The header has no TaskAwardPara2 column, which leaves this award without a count.
  EXPECT_EQ(three[1].type, 1012);
  EXPECT_EQ(three[1].count, 0);  // a missing cell reads as 0
  EXPECT_EQ(three[2].articleID, 20902);
}

}  // namespace
}  // namespace fern
