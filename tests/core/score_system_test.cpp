#include <gtest/gtest.h>

#include "config/table_datas.h"
#include "core/score/score_system_control.h"

namespace fern {
namespace {

TEST(ScoreSystem, TheLevelFollowsFromTheScoreOfItsOwnMap) {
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
  EXPECT_EQ(newHome.GetTargetLevelMinScore(9), -1);
}

// Awards in slots 1 and 3 of 5, with the slots between and after them unused in either way.
TEST(ScoreSystem, ALevelsAwardsSkipItsUnusedSlots) {
  TableDatas::LoadCsv("table_homelevel",
                      "id,LevelID,HomeLevel,SocreMin,Score,TaskAward1,TaskAwardPara1,TaskAward2,TaskAward3,ArticleID3,"
                      "TaskAwardPara3,TaskAward4,TaskAward5\n"
                      "1,9998,1,0,100,1002,5,-1,1,20902,2,,-1\n");
  const ScoreSystemControl control;
  const auto& awards = control.scoreSystem_HeroicInstance->GetTableDataByLevel(1)->awardList;
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(awards[0].type, 1002);
  EXPECT_EQ(awards[0].count, 5);
  EXPECT_EQ(awards[1].type, 1);
  EXPECT_EQ(awards[1].articleID, 20902);
  EXPECT_EQ(awards[1].count, 2);
}

}  // namespace
}  // namespace fern
