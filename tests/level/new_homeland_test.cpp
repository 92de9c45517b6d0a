#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/level_statistic_proxy.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using platform::Files;

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;

// A strip of meadow with two seedlings on it, and one a little way off.
const std::string kGarden = R"(grid
  g g g g g g
  g g g g g g
g dead=tile_dead_1 ground=tile_grass_1

grid
  s s . . s .
  . . . . . .
s article=20101
)";

TEST(NewHomeland, TheIslandOpensWithWhatTheLevelPutsOnIt) {
  MapGame game({.level = kGarden});
  EXPECT_EQ(GameControl::GetCurrentStateId(), GameConstants::GAME_STATE_HEROIC_INSTANCE);
  EXPECT_EQ(game.CountOf(kSeedling), 3);
  EXPECT_EQ(game.TableIdAt({-3, 0}), kSeedling);
  EXPECT_EQ(game.TableIdAt({-2, 0}), kSeedling);
  EXPECT_EQ(game.TableIdAt({1, 0}), kSeedling);
}

TEST(NewHomeland, ThreeSeedlingsMergeIntoASprigAndTheMapCountsIt) {
  MapGame game({.level = kGarden});
  game.Drag({1, 0}, {-2, 0});
  game.Settle();
  EXPECT_EQ(game.CountOf(kSeedling), 0);
  EXPECT_EQ(game.CountOf(kSprig), 1);
  const OrderedMap<std::string, int> counts = PlayerHelper::levelStatistics()->MergeCounters(9998);
  EXPECT_EQ(counts.At("article_fuse_times_operation"), 1);
  EXPECT_EQ(counts.At("article_three_fuse"), 1);
}

TEST(NewHomeland, WhatThePlayerPutsAndMergesIsThereInTheNextRun) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.level = kGarden, .dataFolder = folder});
    game.Put(kSeedling, {2, -1});
    game.Drag({1, 0}, {-2, 0});
    game.Settle();
  });

  MapGame game({.level = kGarden, .dataFolder = folder});
  EXPECT_EQ(game.CountOf(kSprig), 1);
  EXPECT_EQ(game.TableIdAt({2, -1}), kSeedling);
  EXPECT_EQ(game.CountOf(kSeedling), 1);
}

TEST(NewHomeland, TheLockKeepsTheMapStillAndATapOpensItAgain) {
  MapGame game;
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView));
  game.Wait(2);  // the screen slides in
  const bool before = GameConstants::LockMap();
  game.Tap("UIHeroInstanceView/btn_Lock");
  EXPECT_EQ(GameConstants::LockMap(), !before);
  EXPECT_EQ(game.Find("UIHeroInstanceView/btn_Lock/img_icon_lock")->ActiveSelf(), !before);
  game.Tap("UIHeroInstanceView/btn_Lock");
  EXPECT_EQ(GameConstants::LockMap(), before);
}

// A request for a level that no mode of this game plays leaves the player on the map, with the screen still there.
TEST(NewHomeland, ATripToALevelThatCannotBePlayedStaysOnTheMap) {
  MapGame game;
  Notify(MSG_GAME_LEVELTOLEVEL, GameConstants::HeroicInstanceLevelID);
  game.Wait(2);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GameConstants::GAME_STATE_HEROIC_INSTANCE);
  EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView));
}

}  // namespace
}  // namespace fern
