#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <string>
#include <vector>

#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/files.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kLocked = 91101;
constexpr int kFree = 91201;
constexpr int kChoice = 91301;
constexpr int kBox = 91401;
constexpr int kThunder = 52001;
constexpr char kChoose[] = "UIArticle3Choose1View";

TEST(ChestsInPlay, ALockedChestIsPaidForOnceAndOpensOnceUnderADoubleTap) {
  MapGame game;
  game.Put(kLocked, {0, 0});
  game.Wait(0.5f);
  const int diamonds = Diamonds();
  game.Tap(Cell(0, 0));
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen("UIUnlockTreasureBoxPopUpView"));
  game.Tap("UIUnlockTreasureBoxPopUpView/Panel/Bg/UIBuyButton");
  game.Wait(1);
  EXPECT_EQ(Diamonds(), diamonds - 5);
  EXPECT_TRUE(game.ArticleAt({0, 0})->ArticleData().treasureUnLock);
  game.Tap(Cell(0, 0));
  game.Tap(Cell(0, 0));
  game.Settle();
  EXPECT_EQ(game.CountOf(kLocked), 0);
  EXPECT_EQ(game.CountOf(20103), 2);
  EXPECT_EQ(game.CountOf(kThunder), 1) << "a thunder cloud comes out with the daisies";
  EXPECT_EQ(Diamonds(), diamonds - 5);
}

TEST(ChestsInPlay, AFreeChestOpensAtTheFirstTap) {
  MapGame game;
  game.Put(kFree, {0, 0});
  game.Wait(0.5f);
  game.Tap(Cell(0, 0));
  game.Settle();
  EXPECT_EQ(game.CountOf(kFree), 0);
  EXPECT_EQ(game.CountOf(20102), 2);
}

// The player picks one of three by taps; a second tap on the choice gives nothing more.
TEST(ChestsInPlay, APickFromThreeLeavesTheChosenArticleOnce) {
  MapGame game;
  game.Put(kChoice, {0, 0});
  game.Wait(0.5f);
  game.Tap(Cell(0, 0));
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(kChoose));
  const StorageList<int> offers = game.ArticleAt({0, 0})->ArticleData().article3Choose1List;
  ASSERT_EQ(offers.size(), 3u);
  game.Tap(std::string(kChoose) + "/Panel/Bg/ItemParent/Item_2/btn_Select");
  game.Wait(0.5f);
  game.Tap(std::string(kChoose) + "/Panel/Bg/ItemParent/Item_2/SelectGroup/btn_Confirm");
  game.Settle();
  EXPECT_EQ(game.CountOf(kChoice), 0);
  EXPECT_EQ(game.TableIdAt({0, 0}), offers[2]);
  EXPECT_EQ(game.CountOf(offers[2]), 1);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(kChoose));
}

// The offers are drawn once and kept with the chest, so closing the game with the choice open draws nothing new.
TEST(ChestsInPlay, TheOffersOutliveAQuitWithTheChoiceOpen) {
  MapSetup setup;
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game(setup);
    game.Put(kChoice, {0, 0});
    game.Wait(0.5f);
    game.Tap(Cell(0, 0));
    game.Wait(1);
    ASSERT_EQ(game.ArticleAt({0, 0})->ArticleData().article3Choose1List.size(), 3u);
    game.Quit();
  });
  MapGame game(setup);
  game.Wait(0.5f);
  const StorageList<int> kept = game.ArticleAt({0, 0})->ArticleData().article3Choose1List;
  ASSERT_EQ(kept.size(), 3u);
  game.Tap(Cell(0, 0));
  game.Wait(1);
  EXPECT_EQ(game.ArticleAt({0, 0})->ArticleData().article3Choose1List, kept);
  game.Tap(std::string(kChoose) + "/Panel/Bg/ItemParent/Item_0/btn_Select");
  game.Tap(std::string(kChoose) + "/Panel/Bg/ItemParent/Item_0/SelectGroup/btn_Confirm");
  game.Settle();
  EXPECT_EQ(game.CountOf(kChoice), 0);
  EXPECT_EQ(game.CountOf(kept[0]), 1);
}

// A quit while the opened chest is ending pays out once: either its drop had fallen, or the chest is still there and
// opens again.
TEST(ChestsInPlay, AQuitWhileAChestOpensPaysItOutOnce) {
  MapSetup setup;
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game(setup);
    game.Put(kFree, {0, 0});
    game.Wait(0.5f);
    game.Tap(Cell(0, 0));
    game.Frames(2);
    game.Quit();
  });
  MapGame game(setup);
  game.Wait(0.5f);
  if (game.CountOf(kFree) == 1) {
    game.Tap(Cell(0, 0));
    game.Settle();
  }
  EXPECT_EQ(game.CountOf(kFree), 0);
  EXPECT_EQ(game.CountOf(20102), 2);
}

// A chest opened by a tap stays open across a kill a few seconds later, with what fell out of it, as a drag's move
// does: the tap is written once play rests, with no other play to carry it.
TEST(ChestsInPlay, AChestOpenedByATapStaysOpenAfterAKill) {
  MapSetup setup;
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game(setup);
    game.Put(kFree, {0, 0});
    game.Wait(0.5f);
    game.Quit();
  });
  KilledIn([&] {
    MapGame game(setup);
    game.Wait(0.5f);
    ASSERT_EQ(game.CountOf(kFree), 1);
    game.Tap(Cell(0, 0));
    game.Wait(3);
    ASSERT_EQ(game.CountOf(20102), 2);
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    MapGame game(setup);
    game.Wait(0.5f);
    EXPECT_EQ(game.CountOf(kFree), 0) << "the opened chest came back closed";
    EXPECT_EQ(game.CountOf(20102), 2) << "what fell out of it is gone";
  });
}

// Each offer is drawn again while it repeats an earlier one; drops that can give only one article must not hold the
// draw for ever, and the offers then repeat.
TEST(ChestsInPlay, DropsThatGiveOnlyOneArticleStillFillTheThreeOffers) {
  MapGame game({.rows = {{"table_sprite", "id\n91391"},
                         {"table_article",
                          "id,Image,ArticleFunction,ChoiceBoxDropId1,ChoiceBoxDropId2,ChoiceBoxDropId3\n"
                          "91391,article_91301,16777216,91201,91201,91201"}}});
  game.Put(91391, {0, 0});
  game.Wait(0.5f);
  game.Tap(Cell(0, 0));
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(kChoose));
  const StorageList<int> offers = game.ArticleAt({0, 0})->ArticleData().article3Choose1List;
  EXPECT_EQ(std::vector<int>(offers.begin(), offers.end()), (std::vector<int>{20102, 20102, 20102}));
}

TEST(ChestsInPlay, ATreasureBoxShowsWhatItHoldsAndGivesItOut) {
  MapGame game;
  game.Put(kBox, {0, 0});
  game.Wait(0.5f);
  game.Tap(Cell(0, 0));
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen("UIPopUpNewTreasureOpenView"));
  game.Tap("UIPopUpNewTreasureOpenView/Panel/Bg/btn_Open");
  game.Settle();
  EXPECT_EQ(game.CountOf(kBox), 0);
  EXPECT_EQ(game.CountOf(20101), 3);
}

}  // namespace
}  // namespace fern
