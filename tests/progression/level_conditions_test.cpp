#include <gtest/gtest.h>

#include <string>

#include "ads_analytics/bi_event_helper.h"
#include "base/format.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "persistence/player/star_proxy.h"
#include "progression/level_conditions_manager.h"
#include "progression/level_control.h"
#include "progression/messages.h"
#include "ranking/level_activity_control.h"
#include "tasks/messages.h"
#include "tests/support/archive.h"
#include "tests/support/map_game.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

constexpr int kLevel = 500;

// A level won on a score of 500, with the stars that its rule gives.
class LevelConditions : public testing::Test {
 protected:
  void Level(int starType, int p1, int p2, int p3, int conditionType = 5, int conditionNum = 500) {
    LoadTables();
    SetRows("table_level", Format("id,Type,CompletedConditionType,CompletedConditionId,CompletedConditionNum,StarType,"
                                  "StarParameter1,StarParameter2,StarParameter3\n{0},2,{1},0,{2},{3},{4},{5},{6}",
                                  kLevel, conditionType, conditionNum, starType, p1, p2, p3));
    player = &LoadPlayer();
    player->levelActivityControl->SetOnGoingLevel(true, kLevel);
    heard.Add(MSG_LEVEL_COMPLETE, {listener.Get(), [this](LevelCompleteStuta) { ++wins; }});
    heard.Add(MSG_LEVEL_SCOREADDEDSHOW, {listener.Get(), [this](int score) { shown = score; }});
  }
  void Begin() { manager = Make<LevelConditionsManager>(kLevel); }
  int RunStars() const { return player->levelActivityControl->GetLevelOnGoingStarNum(kLevel); }

  Player* player = nullptr;
  Ptr<LevelConditionsManager> manager;
  const Ptr<Object> listener = Make<Object>();
  Subscriptions heard;
  int wins = 0;
  int shown = -1;
};

TEST_F(LevelConditions, AScoreWinsOnceInTheDeliveryThatReachesIt) {
  Level(1, 100, 200, 300);
  Begin();
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 250);
  EXPECT_EQ(shown, 250);
  EXPECT_EQ(manager->StarNum(), 2);
  EXPECT_EQ(RunStars(), 2);
  EXPECT_EQ(player->levelControl->GetLevelOnGoingScoreNum(kLevel), 250);
  EXPECT_EQ(wins, 0);
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 260);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(manager->IsComplete());
  EXPECT_EQ(manager->StarNum(), 3);
  // The win ends the run: its record is gone, and the race store knows the level is done.
  EXPECT_FALSE(player->levelActivityControl->LevelActivityLevelIsOnGoing(kLevel));
  EXPECT_TRUE(player->levelActivityControl->LevelActivityLevelIsCompleted(kLevel));
  EXPECT_EQ(player->levelControl->GetLevelOnGoingScoreNum(kLevel), 0);
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 100);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(shown, 510);
}

// The level's analytics report carries the score that the visit gathered, the winning gain included.
TEST_F(LevelConditions, TheVisitsScoreReachesTheLevelsReport) {
  Level(1, 100, 200, 300);
  BIEventHelper::level.OnEnter();
  Begin();
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 120);
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 400);
  EXPECT_EQ(BIEventHelper::level.score, 520);
  // Once the level is won nothing more is counted.
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 30);
  EXPECT_EQ(BIEventHelper::level.score, 520);
}

// The player's stars are those of the homeland's tasks and those won in levels, so a better win adds only what it
// betters, and the homeland's panel never shows the tasks' share below nothing.
TEST_F(LevelConditions, AWinAddsTheStarsItBettersToThePlayersStars) {
  Level(1, 100, 200, 300);
  const int before = player->star->Star();
  const int tasks = before - player->levelControl->GetAllLevelStar();
  for (const auto& [score, total] : {std::pair{600, 3}, std::pair{250, 3}}) {
    Begin();
    Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, score);
    if (!manager->IsComplete()) Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 500 - score);
    ASSERT_TRUE(manager->IsComplete());
    EXPECT_EQ(player->star->Star(), before + total) << score;
    EXPECT_EQ(player->star->Star() - player->levelControl->GetAllLevelStar(), tasks) << score;
    manager->Release();
    player->levelActivityControl->SetOnGoingLevel(true, kLevel);
  }
}

TEST_F(LevelConditions, AResumedVisitGoesOnFromTheSavedScoreAndStars) {
  Level(1, 100, 200, 300);
  Begin();
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 150);
  manager->Release();
  manager = nullptr;
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 1000);  // nobody listens any more
  EXPECT_EQ(player->levelControl->GetLevelOnGoingScoreNum(kLevel), 150);

  Begin();
  EXPECT_EQ(manager->StarNum(), 1);
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 60);
  EXPECT_EQ(shown, 210);
  EXPECT_EQ(manager->StarNum(), 2);
  EXPECT_EQ(wins, 0);
}

TEST_F(LevelConditions, OneStarScoreGivesOneStarAVisit) {
  Level(3, 100, 200, 300);
  player->levelActivityControl->SetLevelOnGoingStarNum(kLevel, 1);
  Begin();
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 50);
  EXPECT_EQ(manager->StarNum(), 2);
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 280);
  EXPECT_EQ(manager->StarNum(), 2);
  EXPECT_EQ(RunStars(), 2);
}

TEST_F(LevelConditions, TimeStarsAtTheWinCountWholeSecondsUsed) {
  struct Case {
    float used;
    int stars;
  };
  for (const Case& c : {Case{150.2f, 2}, Case{100, 3}, Case{400, 0}}) {
    Level(2, 300, 200, 100);
    player->levelActivityControl->SetLevelCurrUseTime(kLevel, c.used);
    Begin();
    Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 500);
    EXPECT_EQ(manager->StarNum(), c.stars) << c.used;
    manager->Release();
  }
}

TEST_F(LevelConditions, PassCountAndTaskStars) {
  Level(6, 1, 2, 3);
  Begin();
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 500);
  EXPECT_EQ(manager->StarNum(), 1);  // the first pass
  manager->Release();

  Level(5, 0, 0, 0);
  Begin();
  for (int i = 0; i < 4; ++i) Notify(MSG_LEVEL_STARADDEDBYTASK);
  EXPECT_EQ(manager->StarNum(), 4);  // tasks know no cap
  EXPECT_EQ(RunStars(), 4);
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 500);
  Notify(MSG_LEVEL_STARADDEDBYTASK);
  EXPECT_EQ(manager->StarNum(), 5);                                                 // also after the win
  EXPECT_FALSE(player->levelActivityControl->LevelActivityLevelIsOnGoing(kLevel));  // the win ended the run
}

TEST_F(LevelConditions, AHomeMapIsIgnored) {
  Level(1, 100, 200, 300);
  manager = Make<LevelConditionsManager>(9998);
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, 5000);
  EXPECT_EQ(shown, -1);
  EXPECT_EQ(wins, 0);
  manager->Release();
}

// Merging three of an article on the map makes one of the next, and a level that asks to own one is won.
TEST(LevelConditionsOnAMap, OwningTheNextOfAChainByMergingWins) {
  MapGame game({.rows = {{"table_article", "id,Score\n20101,5"},
                         {"table_level", Format("id,Type,CompletedConditionType,CompletedConditionId,"
                                                "CompletedConditionNum,StarType,StarParameter1,StarParameter2,"
                                                "StarParameter3\n{0},2,2,20102,1,-1,0,0,0",
                                                kLevel)}}});
  Player& player = *GameServer::GetInstance().player;
  player.levelActivityControl->SetOnGoingLevel(true, kLevel);
  int counted = -1;
  const Ptr<Object> listener = Make<Object>();
  Subscriptions heard;
  heard.Add(MSG_LEVEL_LEVELCONDIOTION, {listener.Get(), [&counted](int count) { counted = count; }});
  const Ptr<LevelConditionsManager> manager = Make<LevelConditionsManager>(kLevel);
  for (int x : {0, 1, 3}) game.Put(20101, {x, 0});
  EXPECT_FALSE(manager->IsComplete());
  game.Drag({3, 0}, {1, 0});
  game.Settle();
  ASSERT_EQ(game.TableIdAt({1, 0}), 20102);
  EXPECT_EQ(counted, 1);
  EXPECT_TRUE(manager->IsComplete());
  EXPECT_TRUE(player.levelActivityControl->LevelActivityLevelIsCompleted(kLevel));
  manager->Release();
}

// A run left (or cut short by a kill) keeps how much of its goal it had made, as the level screen shows and stores
// it; the visit that resumes it goes on from there, for what was made then is not made again.
TEST(LevelConditionsOnAMap, AResumedRunGoesOnFromTheGoalItHadMade) {
  MapGame game({.rows = {{"table_article", "id,Score\n20101,5"},
                         {"table_level", Format("id,Type,CompletedConditionType,CompletedConditionId,"
                                                "CompletedConditionNum,StarType,StarParameter1,StarParameter2,"
                                                "StarParameter3\n{0},2,2,20102,2,-1,0,0,0",
                                                kLevel)}}});
  LevelActivityControl& runs = *GameServer::GetInstance().player->levelActivityControl;
  runs.SetOnGoingLevel(true, kLevel);
  int counted = -1;
  const Ptr<Object> listener = Make<Object>();
  Subscriptions heard;
  heard.Add(MSG_LEVEL_LEVELCONDIOTION, {listener.Get(), [&](int count) {
                                          counted = count;
                                          runs.SetLevelPassLevelConditionNum(kLevel,
                                                                             count);  // as the level screen keeps it
                                        }});
  for (int y : {0, 2}) {
    for (int x : {0, 1, 3}) game.Put(20101, {x, y});
  }
  Ptr<LevelConditionsManager> manager = Make<LevelConditionsManager>(kLevel);
  game.Drag({3, 0}, {1, 0});
  game.Settle();
  ASSERT_EQ(game.TableIdAt({1, 0}), 20102);
  EXPECT_EQ(counted, 1);
  EXPECT_FALSE(manager->IsComplete());
  manager->Release();

  manager = Make<LevelConditionsManager>(kLevel);
  EXPECT_FALSE(manager->IsComplete()) << "what was made is not counted again";
  game.Drag({3, 2}, {1, 2});
  game.Settle();
  ASSERT_EQ(game.TableIdAt({1, 2}), 20102);
  EXPECT_EQ(counted, 2);
  EXPECT_TRUE(manager->IsComplete());
  EXPECT_TRUE(runs.LevelActivityLevelIsCompleted(kLevel));
  manager->Release();
}

}  // namespace
}  // namespace fern
