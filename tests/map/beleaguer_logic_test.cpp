#include <gmock/gmock.h>

#include "map/healing/beleaguer_logic.h"
#include "map/map_logic.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "tests/map/cell_map.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRock = 900;  // cannot be moved
constexpr int kLog = 901;   // two cells wide, and can
constexpr int kSeedling = 20101;

class BeleaguerTest : public CellMapTest {
 protected:
  BeleaguerTest() {
    SetRows("table_sprite", "id,Type\n900,1\n901,1");
    SetRows("table_article", "id,EnableMove,SizeWidth\n900,1,1\n901,0,2");
    LoadTableCaches();
  }

  // What falling frees: the rock is lifted from its cells first, as the occupancy does for a dying article.
  std::vector<Cell> Fall(const Ptr<NormalArticle>& rock) {
    Remove(rock);
    sieges.OnSpriteDead(*rock, *treasure);
    return cured;
  }

  BeleaguerLogic sieges;
};

TEST_F(BeleaguerTest, AFallenObstacleFreesTheRegionBehindIt) {
  Draw({". . b b b"});
  EXPECT_THAT(Fall(Put(kRock, {-1, 0})), ElementsAre(Cell(0, 0), Cell(1, 0), Cell(2, 0)));
}

TEST_F(BeleaguerTest, TheFloodStopsAtTheNextObstacleAndFreesOnlyTheCellsUnderIt) {
  Draw({". . b b b"});
  Put(kRock, {0, 0});
  EXPECT_THAT(Fall(Put(kRock, {-1, 0})), ElementsAre(Cell(0, 0)));
}

TEST_F(BeleaguerTest, MovableArticlesAndObstaclesOnBesiegedGroundFreeNothingWhenTheyGo) {
  Draw({". . b b b"});
  EXPECT_THAT(Fall(Put(kSeedling, {-1, 0})), IsEmpty());
  EXPECT_THAT(Fall(Put(kRock, {1, 0})), IsEmpty());
}

// An article that covers a besieged cell and a healthy one used to send the flood back and forth between them for ever.
TEST_F(BeleaguerTest, AnArticleOverBesiegedAndHealthyGroundIsCrossedOnce) {
  Draw({". . b b . b"});
  Put(kLog, {0, 0});
  EXPECT_THAT(Fall(Put(kRock, {-2, 0})), ElementsAre(Cell(-1, 0), Cell(0, 0)));
}

TEST_F(BeleaguerTest, AnOpenRegionIsFloodedWithoutRepeats) {
  std::vector<std::string> rows(12, std::string(24, 'b'));
  rows[11][0] = '.';
  Draw(rows);
  OrderedSet<Cell> cures;
  BeleaguerLogic::AppendCanBeCuredBeleaguer(logic->minCoordinate, *treasure, cures);
  EXPECT_EQ(cures.Count(), 12 * 24 - 1);
}

TEST_F(BeleaguerTest, TheRecheckFreesWhatTouchesHealthyGroundButNotWhatAnObstacleHolds) {
  Draw({"b . b . b"});
  Put(kRock, {1, 0});
  sieges.CureBeleaguers(*logic, *treasure);
  EXPECT_THAT(cured, ElementsAre(Cell(0, 0), Cell(-2, 0)));
}

TEST_F(BeleaguerTest, ATapLooksForTheNearestHealthyCellUpBeforeRight) {
  Draw({"_ . _", "_ b ."});
  EXPECT_EQ(BeleaguerLogic::FindCriticalArticle({0, -1}, *treasure), Cell(0, 0));
  EXPECT_EQ(BeleaguerLogic::FindCriticalArticle({0, 0}, *treasure), std::nullopt);
}

TEST_F(BeleaguerTest, ATapOnARegionWithNoWayOutFindsNothing) {
  Draw({"b b n"});
  EXPECT_EQ(BeleaguerLogic::FindCriticalArticle({-1, 0}, *treasure), std::nullopt);
}

}  // namespace
}  // namespace fern
