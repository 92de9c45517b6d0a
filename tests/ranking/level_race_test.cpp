#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "activities/messages.h"
#include "config/table_row.h"
#include "map/asset/level_reader.h"
#include "persistence/player.h"
#include "ranking/level_activity_control.h"
#include "ranking/level_rank_data.h"
#include "ranking/views/level_rank_view.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

constexpr int kRace = 3501;

// The shipped race: levels 301-306 in a chain, 301 and 305 replaced at three stars by 307 and 308.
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
  EXPECT_EQ(race->TotalNeedStar(), LevelRankController::JoinStar()) << "the gate counts towards the ranking's stars";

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

// The chains (an article's id without its last two digits) of the articles that stand on a shipped level's board,
// its sources left out.
std::set<int> ChainsOnTheBoard(int level) {
  const std::string name = "content/levels/level" + std::to_string(level) + ".level";
  std::ifstream file(name);
  std::stringstream text;
  text << file.rdbuf();
  std::set<int> chains;
  for (const SpriteData& sprite : ReadLevel(name, text.str())->sprites) {
    if (sprite.articleId / 10000 != 3) chains.insert(sprite.articleId / 100);
  }
  return chains;
}

// The harder level that takes a slot at three stars is that level over again, with more to do and less time: it plays
// with the same things, and the goal it names is made of them. One on the shore in place of a flower level read as a
// level of another name.
TEST_F(LevelRace, AHarderLevelPlaysWithTheThingsOfTheLevelItReplaces) {
  int replaced = 0;
  for (const int level : {301, 302, 303, 304, 305, 306}) {
    const int harder = TableRow("table_level", level).Int("ReplacedId", -1);
    if (harder == -1) continue;
    ++replaced;
    const std::set<int> kinds = ChainsOnTheBoard(level);
    for (const int chain : ChainsOnTheBoard(harder)) {
      EXPECT_TRUE(kinds.contains(chain)) << harder << " has chain " << chain << ", which " << level << " does not";
    }
    const int goal = TableRow("table_level", harder).Int("CompletedConditionId", 0);
    if (goal > 0) EXPECT_TRUE(kinds.contains(goal / 100)) << harder << " asks for " << goal << ", unlike " << level;
  }
  EXPECT_EQ(replaced, 2);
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
  EXPECT_EQ(race->GetLevelTotalStarNum(201), 0) << "a level outside the race never had a best in the race's records";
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

// The star track of the race's group (stages at 3, 6, 10, 14 and 18 stars) fills each stage's share by the stars
// within it, and offers every stage reached above the highest one received.
TEST_F(LevelRace, TheStarTrackFillsByStagesAndOffersEachReachedStageOnce) {
  struct Case {
    std::vector<std::pair<int, int>> wins;  // level, stars
    int receivedMax;
    float slider;
    std::vector<bool> offered;
    std::vector<bool> received;
  };
  const Case cases[] = {
      {{}, -1, 0.0f, {false, false, false, false, false}, {false, false, false, false, false}},
      {{{301, 3}, {302, 3}, {303, 2}},
       -1,
       0.45f,
       {true, true, false, false, false},
       {false, false, false, false, false}},
      {{{301, 3}, {302, 3}, {303, 2}},
       0,
       0.45f,
       {false, true, false, false, false},
       {true, false, false, false, false}},
      {{{301, 3}, {302, 3}, {303, 3}, {304, 3}, {305, 3}, {306, 3}},
       1,
       1.0f,
       {false, false, true, true, true},
       {true, true, false, false, false}},
  };
  for (const Case& c : cases) {
    Notify(MSG_ACTIVITY_DELETE_DATA, kRace, -1);  // a new race each time
    Start();
    for (const auto& [level, stars] : c.wins) Win(level, stars, 100);
    LevelRankEntityData& entry = race->RunTimeData().levelRankData->GetEntity(kRace);
    entry.GroupIds = "71010:350100";
    entry.StageReceivedMax = c.receivedMax;
    LevelRankController controller;
    controller.ActivityId = kRace;
    StarRewardPresenter track(controller);
    track.Calculate(1000);
    ASSERT_EQ(track.DataList().size(), 5u);
    EXPECT_NEAR(track.SliderValue(), c.slider, 1e-4) << race->TotalStar() << " stars";
    for (size_t k = 0; k < 5; ++k) {
      const LevelRankRewardItemData& stage = track.DataList()[k];
      EXPECT_EQ(stage.rewardData.enableReceive, c.offered[k]) << race->TotalStar() << " stars, stage " << k;
      EXPECT_EQ(stage.rewardData.received, c.received[k]) << race->TotalStar() << " stars, stage " << k;
      EXPECT_FLOAT_EQ(stage.anchorPos.x, 180.0f * static_cast<float>(k + 1));
    }
  }

  // A group that the reward table does not know leaves the track as it stood.
  LevelRankController controller;
  controller.ActivityId = kRace;
  StarRewardPresenter track(controller);
  race->RunTimeData().levelRankData->GetEntity(kRace).GroupIds = "99999:1";
  track.Calculate(1000);
  EXPECT_TRUE(track.DataList().empty());
}

}  // namespace
}  // namespace fern
