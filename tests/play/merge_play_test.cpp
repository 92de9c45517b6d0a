/*
 * Plays merges through pointer drags on a running game and checks what they leave behind. The
 * fixture starts the game, finds a free row and notes how many of each article the map already
 * holds. Each test then puts articles on cells of that row, drags one or sends a message, and lets
 * game time pass before it looks. Results are read either cell by cell along the row or as counts
 * over the whole map against the noted ones.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "playtest/playtest.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;
constexpr int kDaisy = 20103;
constexpr int kLength = 6;

// The new homeland, with a row of free cells that nothing touches, on which the test lays out seedlings. The player's
// overlap setting is on, as it is for a new player: a merge needs a drop onto a like article.
class MergeByPointer : public testing::Test {
 protected:
  MergeByPointer() {
    game.Start();
    row = FreeRowStart(kLength);
    // Must come before a test puts anything down, or its own articles would be in the baseline.
    for (const int id : {kSeedling, kSprig}) before[id] = GameServer::GetInstance().spriteProxy->GetCount(id);
  }

  TreasureProxy& treasure() const { return *GameServer::GetInstance().treasureProxy; }
  Cell At(int i) const { return *row + Cell(i, 0); }

  // Returns sprite ids in the order of the places, not table ids.
  std::vector<int> Put(int tableId, std::initializer_list<int> places) {
    std::vector<int> ids;
    for (const int i : places) {
      const auto record = Make<NormalArticleData>();
      record->SetDataValue(tableId, GlobalGrid::ConvertCellToWorld(At(i)), true);
      ids.push_back(GameServer::GetInstance().spriteProxy->AddNewSprite(record, false)->SpriteID());
    }
    game.Wait(2);  // they are born
    return ids;
  }

  // The table ids along the row, 0 for a free cell.
  std::vector<int> Row() const {
    std::vector<int> line;
    for (int i = 0; i < kLength; ++i) {
      const Ptr<NormalArticle> article = treasure().GetNormalArticle(At(i));
      line.push_back(article ? article->TableID() : 0);
    }
    return line;
  }

  // On the whole map, besides those that it had at first.
  int Made(int tableId) const { return GameServer::GetInstance().spriteProxy->GetCount(tableId) - before.at(tableId); }

  Playtest game;
  // At() dereferences this unchecked, so each test asserts it first.
  std::optional<Cell> row;
  // Made() reads this with at(), which throws for an id that was never counted.
  std::map<int, int> before;
};

TEST_F(MergeByPointer, ThreeDroppedOntoOneAnotherBecomeTheNextOfTheirChain) {
  ASSERT_TRUE(row);
  Put(kSeedling, {0, 1, 3});
  game.Drag(At(3), At(1));
  game.Wait(2);
  EXPECT_THAT(Row(), testing::ElementsAre(0, kSprig, 0, 0, 0, 0));
}

// Four seedlings use up three for one sprig and leave one over; five are all used up for two.
TEST_F(MergeByPointer, FourGiveOneAndKeepOneAndFiveGiveTwo) {
  ASSERT_TRUE(row);
  Put(kSeedling, {0, 1, 2, 4});
  game.Drag(At(4), At(2));
  game.Wait(2);
  EXPECT_EQ(Made(kSprig), 1);
  EXPECT_EQ(Made(kSeedling), 1);

  for (int i = 0; i < kLength; ++i) {
    if (const Ptr<NormalArticle> article = treasure().GetNormalArticle(At(i))) article->Dying();
  }
  game.Wait(2);
  // A fresh baseline keeps anything from the first merge that lies outside the cleared row out of
  // the second count.
  for (const int id : {kSeedling, kSprig}) before[id] = GameServer::GetInstance().spriteProxy->GetCount(id);
  Put(kSeedling, {0, 1, 2, 3, 5});
  game.Drag(At(5), At(3));
  game.Wait(3);
  EXPECT_EQ(Made(kSprig), 2);
  EXPECT_EQ(Made(kSeedling), 0);
}

// Cells 0 to 2 end up with three seedlings side by side, yet the drop on the free cell 2 merges
// nothing.
TEST_F(MergeByPointer, ADropBesideTheGroupMovesTheArticleAndLosesNothing) {
  ASSERT_TRUE(row);
  Put(kSeedling, {0, 1, 5});
  game.Drag(At(5), At(2));
  game.Wait(2);
  EXPECT_THAT(Row(), testing::ElementsAre(kSeedling, kSeedling, kSeedling, 0, 0, 0));
}

// The three seedlings make a sprig, which joins the two at cells 2 and 3 to make one daisy, so no
// sprig is left.
TEST_F(MergeByPointer, WithChainsOnWhatAMergeMakesMergesOnWithItsNeighbours) {
  ASSERT_TRUE(row);
  GameConstants::SetCHAIN(true);
  // The constructor counts only seedlings and sprigs.
  before[kDaisy] = GameServer::GetInstance().spriteProxy->GetCount(kDaisy);
  Put(kSprig, {2, 3});
  Put(kSeedling, {0, 1, 5});
  game.Drag(At(5), At(1));
  game.Wait(4);
  EXPECT_EQ(Made(kDaisy), 1);
  EXPECT_EQ(Made(kSprig), 0);
  EXPECT_EQ(Made(kSeedling), 0);
  // The setting is static and outlives the fixture, so it is put back for later tests.
  GameConstants::SetCHAIN(false);
}

TEST_F(MergeByPointer, ALongPressShowsTheChainUntilTheFingerLetsGo) {
  ASSERT_TRUE(row);
  const int seedling = Put(kSeedling, {0}).front();
  UIManager& views = UIManager::GetInstance();
  // The message carries the sprite id of this one seedling, and no pointer is pressed.
  Notify(MSG_SPRITE_ON_LONG_PRESS, seedling);
  game.Wait(0.5f);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIChainView));
  Notify(MSG_GESTURE_ON_UP);
  game.Wait(0.5f);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIChainView));
}

}  // namespace
}  // namespace fern
