/*
 * Checks how a cure is split into pieces, dealt to polluted cells and brought to land, and how the
 * healing tables are read. Treat lowers a cell's remaining need and scores the surplus at once;
 * the cell is healed and the landing announced after the flights, which Fly plays out frame by
 * frame. Tests therefore check some results before Fly and others after it.
 */
#include <gmock/gmock.h>

#include "hud/messages.h"
#include "level/level_persistent_controller.h"
#include "level/messages.h"
#include "map/cell_proxy.h"
#include "map/healing/treat_config.h"
#include "map/healing/treat_logic.h"
#include "map/messages.h"
#include "platform/app/clock.h"
#include "tests/map/cell_map.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using platform::Clock;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class TreatTest : public CellMapTest {
 protected:
  TreatTest() {
    AddEventListener(MSG_SCORE_ADDED, {this, [this](int score, int, Cell, uint8_t) { scored += score; }});
    AddEventListener(MSG_HUD_NOTIFYHUD_TREAT, {this, [this](Cell cell, int cure) { landed.emplace_back(cell, cure); }});
    AddEventListener(MSG_CELL_CURE_CHANGE, {this, [this](Cell, int left) { cures.push_back(left); }});
  }

  TreatLogic& Healing() {
    // Made on first use, not in the constructor, so that treasure and logic are taken after the
    // test has drawn its map.
    if (!healing) healing = Make<TreatLogic>(treasure, logic);
    return *healing;
  }

  // Long enough for any flight on these small maps to land.
  void Fly(float seconds = 8) {
    for (float time = 0; time < seconds; time += 0.1f) {
      // Time passes in steps of 0.1 with an Update for each, so a batch that starts when another
      // lands still gets frames to fly in.
      Clock::Advance(0.1f);
      Clock::BeginFrame();
      Healing().Update();
    }
  }

  Ptr<TreatLogic> healing;
  int scored = 0;
  std::vector<std::pair<Cell, int>> landed;
  std::vector<int> cures;
};

TEST_F(TreatTest, TheSmallestPiecesAreDealtFirst) {
  Draw({". i ."});
  Pollute({0, 0}, 1000);
  cures.clear();
  Healing().Treat(137, {0, 0});
  // 137 splits into 1 + 1, 5 + 5 and five times 25; the list is what remains of 1000 after each
  // piece.
  EXPECT_THAT(cures, ElementsAre(999, 998, 993, 988, 963, 938, 913, 888, 863));
  EXPECT_EQ(scored, 0);
}

TEST_F(TreatTest, WhatACellDoesNotNeedIsScoredAndTheCellIsHealedWhenItsPiecesLand) {
  Draw({". . .", ". . .", ". i ."});
  Pollute({0, -1}, 3);
  Healing().Treat(10, {0, 0});
  EXPECT_EQ(StateAt({0, -1}), CellState::Curing);
  EXPECT_EQ(At({0, -1}).cure.Data(), 0);
  EXPECT_EQ(scored, 7);
  EXPECT_THAT(cured, IsEmpty());

  Fly();
  EXPECT_THAT(cured, ElementsAre(Cell(0, -1)));
  EXPECT_THAT(landed, ElementsAre(Pair(Cell(0, -1), 3)));
}

TEST_F(TreatTest, ACellWhoseNeedIsNotMetHearsOfItsCureButIsNotHealed) {
  Draw({". i ."});
  Pollute({0, 0}, 30);
  Healing().Treat(8, {-1, 0});
  Fly();
  EXPECT_EQ(At({0, 0}).cure.Data(), 22);
  EXPECT_EQ(StateAt({0, 0}), CellState::Infected);
  EXPECT_THAT(cured, IsEmpty());
  EXPECT_THAT(landed, ElementsAre(Pair(Cell(0, 0), 8)));
}

TEST_F(TreatTest, ACureThatFindsNoPollutionIsScoredWhole) {
  Draw({". . ."});
  Healing().Treat(12, {0, 0});
  Fly();
  EXPECT_EQ(scored, 12);
  EXPECT_THAT(landed, IsEmpty());
}

TEST_F(TreatTest, APieceLargerThanItsCellNeedsOvershootsIntoAFollowUpBatch) {
  Draw({". i . . . ."});
  Pollute({-2, 0}, 3);
  // Three pieces of 5: the first heals the cell with 2 to spare, which finds nothing more to heal.
  Healing().Treat(15, {-3, 0});
  EXPECT_EQ(scored, 12);
  Fly();
  EXPECT_THAT(cured, ElementsAre(Cell(-2, 0)));
}

TEST_F(TreatTest, OvershootFlowsOnToTheNextPollutedCell) {
  Draw({". i i"});
  Pollute({0, 0}, 3);
  Pollute({1, 0}, 50);
  // Both cells are found; whichever gets the pieces, 15 is dealt in all and nothing is scored.
  Healing().Treat(15, {-1, 0});
  EXPECT_EQ(scored, 0);
  // The sum holds for any split: if a 5 goes to the cell needing 3, the other 2 count against the
  // 50.
  EXPECT_EQ(At({0, 0}).cure.Data() + At({1, 0}).cure.Data(), 53 - 15);
}

TEST_F(TreatTest, TheSearchGoesOutFromTheOriginAndTakesEachCellOnce) {
  Draw({"i i i i i", "i i i i i", "i i i i i", "i i i i i", "i i i i i"});
  for (const auto& [cell, proxy] : save->proxyDict) Pollute(cell, 1);
  // One search object serves all the calls because it remembers the cells found: the origin, the
  // eight round it, then the first two of ring two make 11.
  Treatment2 search;
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(search.SearchNextInfected(*treasure, {0, 0}));
  EXPECT_THAT(search.resultCoordinates,
              ElementsAre(Cell(0, 0), Cell(0, 1), Cell(-1, 0), Cell(1, 0), Cell(0, -1), Cell(-1, 1), Cell(1, 1),
                          Cell(-1, -1), Cell(1, -1), Cell(-2, 2), Cell(-1, 2)));
}

TEST_F(TreatTest, LeavingTheMapWithFlightsInTheAirAnnouncesNothing) {
  Draw({". . . . i"});
  Pollute({2, 0}, 2);
  Healing().Treat(2, {-2, 0});
  // The pieces are still flying here. The updates in Fly then run on the same released object and
  // must stay silent.
  Healing().Release();
  Fly();
  EXPECT_THAT(cured, IsEmpty());
  EXPECT_THAT(landed, IsEmpty());
}

TEST_F(TreatTest, ValuesBeyondTheTableTakeItsEndRowsAndAGapTakesNone) {
  // Both ends of a range belong to it, so 10 and 50 still find their rows, while 15 and 55 fall in
  // the gaps and give null, which a caller must check for.
  SetRows("table_healing_show", "id,ScopeMin,ScopeMax,Number\n0,0,10,1\n1,20,50,5\n2,60,70,25");
  EXPECT_EQ(TreatConfig::GetShowInfo(0)->Id, 0);
  EXPECT_EQ(TreatConfig::GetShowInfo(10)->Id, 0);
  EXPECT_EQ(TreatConfig::GetShowInfo(15), nullptr);
  EXPECT_EQ(TreatConfig::GetShowInfo(50)->Id, 1);
  EXPECT_EQ(TreatConfig::GetShowInfo(55), nullptr);
  EXPECT_EQ(TreatConfig::GetShowInfo(5000)->Id, 2);
}

TEST_F(TreatTest, ACleanUpIsChosenByTheCellsTotalPollution) {
  EXPECT_EQ(TreatConfig::GetCleanInfo(5).Id, 1);
  EXPECT_EQ(TreatConfig::GetCleanInfo(25).Id, 2);
  // A total of 0 takes row 2, not the row that 5 takes.
  EXPECT_EQ(TreatConfig::GetCleanInfo(0).Id, 2);
  EXPECT_EQ(TreatConfig::GetSeriousCleanInfo().ResName, "fx_cure_clean_l");
}

}  // namespace
}  // namespace fern
