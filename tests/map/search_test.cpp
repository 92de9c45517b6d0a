#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <utility>

#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/a_star.h"
#include "map/search/place_search.h"
#include "map/search/place_sight.h"
#include "map/search/roll_search.h"
#include "map/search/route_search.h"
#include "platform/app/random.h"
#include "tests/map/cell_map.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<std::string> Meadow(int width, int height) {
  return std::vector<std::string>(height, std::string(width, '.'));
}

using Routes = CellMapTest;

TEST_F(Routes, OverLandTheWayRunsAlongTheGridLines) {
  Draw(Meadow(9, 9));
  AStar search;
  EXPECT_THAT(search.SearchRoute({0, 0}, {3, 2}, *logic), ElementsAre(Cell3(0, 0, 0), Cell3(0, 1, 0), Cell3(0, 2, 0),
                                                                      Cell3(1, 2, 0), Cell3(2, 2, 0), Cell3(3, 2, 0)));
  EXPECT_THAT(search.SearchRoute({1, 1}, {1, 1}, *logic), ElementsAre(Cell3(1, 1, 0)));
}

TEST_F(Routes, AGapWithNoWayRoundIsJumped) {
  Draw({"....nn...",  //
        "....nn...",  //
        "....nn...",  //
        "....nn...",  //
        "....nn..."});
  AStar search;
  EXPECT_THAT(search.SearchRoute({-2, 0}, {3, 0}, *logic),
              ElementsAre(Cell3(-2, 0, 0), Cell3(-1, 0, 0), Cell3(0, 0, 1), Cell3(2, 0, 0), Cell3(3, 0, 0)))
      << "from the gap's edge to its far side";
  EXPECT_THAT(search.SearchRoute({1, 0}, {3, 0}, *logic), ElementsAre(Cell3(1, 0, 1), Cell3(2, 0, 0), Cell3(3, 0, 0)))
      << "a way that begins in the gap keeps its first corner, to jump from";
}

TEST_F(Routes, ACreatureWalksFromEdgeToEdge) {
  Draw(Meadow(9, 9));
  RouteSearch routes;
  const auto world = [](Vec2 cell) { return GlobalGrid::ConvertCellInterpolatedToWorld(cell); };
  const auto at = [&](Vec2 cell, float jump) {
    const Vec3 point = world(cell);
    return Vec4(point, jump);
  };
  const std::vector<Vec4> diagonal = routes.Search(world({0.5f, 0.5f}), world({1.5f, 1.5f}), *logic);
  ASSERT_EQ(diagonal.size(), 3u);
  const Vec4 expected[] = {at({1, 1}, 0), at({1, 2}, 0), at({1.5f, 2}, 0)};
  for (size_t point = 0; point < diagonal.size(); ++point) {
    EXPECT_LT(glm::distance(diagonal[point], expected[point]), 1e-4f) << point;
  }

  const std::vector<Vec4> beside = routes.Search(world({0.5f, 0.5f}), world({1.5f, 0.3f}), *logic);
  ASSERT_EQ(beside.size(), 1u) << "a side neighbour is one step: onto the line towards the start";
  EXPECT_LT(glm::distance(beside[0], at({1, 0.3f}, 0)), 1e-4f);
}

using Places = CellMapTest;

TEST_F(Places, TheBlockRoundTheOriginGoesUpLeftRightDownThenDiagonals) {
  Draw({"iiiii",  //
        "i.i.i",  //
        "iii.i",  //
        "i.iii",  //
        "iiiii"});
  EXPECT_EQ(PlaceSearch::SearchEmpty(*treasure, {0, 0}, {1, 1}), Cell(1, 0));
  EXPECT_EQ(PlaceSearch::SearchEmpty(*treasure, {0, 1}, {1, 1}), Cell(-1, 1)) << "left before right";
  EXPECT_EQ(PlaceSearch::SearchEmpty(*treasure, {0, -2}, {1, 1}), Cell(-1, -1)) << "the diagonals after the sides";
}

TEST_F(Places, TheRingsBeginAtRingTwoFromTheTopLeft) {
  Draw({".iiii",  //
        "iiiii",  //
        "iiiii",  //
        "iiiii",  //
        "iiii."});
  EXPECT_EQ(PlaceSearch::SearchEmpty(*treasure, {0, 0}, {1, 1}), Cell(-2, 2));
  EXPECT_EQ(PlaceSearch::SearchEmpty(*treasure, {0, 0}, {2, 1}), std::nullopt) << "no room for two";
}

TEST_F(Places, ASmallMapHasNoOuterRings) {
  Draw({"iii",  //
        "iii",  //
        "iii"});
  EXPECT_EQ(PlaceSearch::SearchEmpty(*treasure, {0, 0}, {1, 1}), std::nullopt);
}

std::vector<Cell> Meadow9x9Cells() {
  std::vector<Cell> cells;
  for (const Cell cell : RectInt::At({-4, -4}, {9, 9})) cells.push_back(cell);
  return cells;
}

// A player who sees only some cells of the map, and all of a footprint only when each of its cells is one of them;
// the clouds reach over the clouded cells.
class Seen : public PlaceSight {
 public:
  Seen(std::vector<Cell> cells, RectInt reach, std::vector<Cell> clouded = {})
      : cells(std::move(cells)), reach(reach), clouded(std::move(clouded)) {}
  bool Sees(RectInt footprint) const override {
    ++looks;
    for (const Cell cell : footprint) {
      if (std::ranges::find(cells, cell) == cells.end()) return false;
    }
    return true;
  }
  bool SeesDrawn(const Rect&) const override { return false; }
  RectInt Reach() const override { return reach; }
  bool ClearOfTheClouds(RectInt footprint) const override {
    for (const Cell cell : footprint) {
      if (std::ranges::find(clouded, cell) != clouded.end()) return false;
    }
    return true;
  }
  mutable int looks = 0;

 private:
  std::vector<Cell> cells;
  RectInt reach;
  std::vector<Cell> clouded;
};

// Something the player is to find goes to the first free place of the walk that the player sees, or to the origin
// itself; a free place out of sight is taken only when the walk holds no seen one, and without a sight the walk
// answers as it always has.
TEST_F(Places, WhatThePlayerIsToFindGoesToTheFirstFreePlaceInSight) {
  std::vector<std::string> meadow = Meadow(9, 9);
  meadow[4][4] = 'i';
  Draw(meadow);
  const RectInt all = RectInt::At({-4, -4}, {9, 9});
  struct Case {
    std::vector<Cell> seen;
    std::optional<Cell> answer;
    const char* why;
  };
  const Case cases[] = {
      {{{0, 1}, {3, 3}}, Cell(0, 1), "the nearest is seen"},
      {{{3, 3}, {-1, -1}}, Cell(-1, -1), "the inner block before the rings"},
      {{{3, 3}, {-3, 3}}, Cell(-3, 3), "ring three from its top row, left to right"},
      {{{0, 0}}, Cell(0, 1), "seen, but not free: the first free one"},
      {{}, Cell(0, 1), "nothing seen"},
  };
  for (const Case& test : cases) {
    const Seen sight(test.seen, all);
    EXPECT_EQ(PlaceSearch::SearchEmptyInSight(*treasure, {0, 0}, {1, 1}, &sight), test.answer) << test.why;
  }
  const Seen none({}, all);
  EXPECT_EQ(PlaceSearch::SearchEmptyInSight(*treasure, {2, 2}, {1, 1}, &none), Cell(2, 2))
      << "a free origin is where the player has just acted";
  for (const Cell origin : {Cell(0, 0), Cell(-4, -4), Cell(2, -3)}) {
    EXPECT_EQ(PlaceSearch::SearchEmptyInSight(*treasure, origin, {2, 2}, nullptr),
              PlaceSearch::SearchEmpty(*treasure, origin, {2, 2}));
  }

  // Out of sight, a place clear of the clouds, which a pan brings into view, before one that a cloud hides for good.
  const Seen clouded({}, all, {{0, 1}, {-1, 0}, {1, 0}});
  EXPECT_EQ(PlaceSearch::SearchEmptyInSight(*treasure, {0, 0}, {1, 1}, &clouded), Cell(0, -1));
  const Seen overcast({}, all, Meadow9x9Cells());
  EXPECT_EQ(PlaceSearch::SearchEmptyInSight(*treasure, {0, 0}, {1, 1}, &overcast), Cell(0, 1))
      << "under the clouds everywhere: the first free one";
  const Seen seenInCloud({{1, 0}}, all, {{0, 1}, {1, 0}});
  EXPECT_EQ(PlaceSearch::SearchEmptyInSight(*treasure, {0, 0}, {1, 1}, &seenInCloud), Cell(1, 0))
      << "what the player sees comes first";

  // Round a footprint the walk stays in the rings that it has.
  const RectInt block = RectInt::At({0, 0}, {1, 1});
  const Seen far({{3, 0}}, all);
  EXPECT_EQ(MapRollSearch::SearchEmptyInSight(*treasure, 1, block, {1, 1}, &far), Cell(1, 0)) << "not beyond ring 1";
  const Seen below({{0, -1}}, all);
  EXPECT_EQ(MapRollSearch::SearchEmptyInSight(*treasure, 1, block, {1, 1}, &below), Cell(0, -1));
}

// Once a ring lies wholly outside what the player sees, the walk ends with the first free place.
TEST_F(Places, TheWalkEndsBeyondWhatThePlayerSees) {
  std::vector<std::string> meadow = Meadow(21, 21);
  meadow[10][10] = 'i';
  Draw(meadow);
  const Seen corner({}, RectInt::At({-2, -2}, {3, 3}));
  EXPECT_EQ(PlaceSearch::SearchEmptyInSight(*treasure, {0, 0}, {1, 1}, &corner), Cell(0, 1));
  EXPECT_LE(corner.looks, 25) << "rings 0 to 2 at most";
}

// A player who sees some cells whole and others only through the bubbles that float over them.
class UnderBubbles : public PlaceSight {
 public:
  UnderBubbles(std::vector<Cell> seen, std::vector<Cell> bubbled, RectInt reach)
      : seen(std::move(seen)), bubbled(std::move(bubbled)), reach(reach) {}
  bool Sees(RectInt footprint) const override { return std::ranges::find(seen, footprint.Min()) != seen.end(); }
  bool SeesButForTheBubbles(RectInt footprint) const override {
    return std::ranges::find(bubbled, footprint.Min()) != bubbled.end();
  }
  bool SeesDrawn(const Rect&) const override { return false; }
  RectInt Reach() const override { return reach; }
  bool ClearOfTheClouds(RectInt) const override { return true; }

 private:
  std::vector<Cell> seen;
  std::vector<Cell> bubbled;
  RectInt reach;
};

// Where the player tapped a basket on ground crowded with bubbles, what it drops stays within a couple of rings of the
// first free place, where it shows through a bubble if nothing that near shows whole, rather than land across the view;
// what the player did not act on, or acted on out of view, still goes as far as the first place seen.
TEST_F(Places, WhatComesDownWhereThePlayerActedStaysByIt) {
  std::vector<std::string> meadow = Meadow(21, 21);
  meadow[10][10] = 'i';
  Draw(meadow);
  const RectInt all = RectInt::At({-10, -10}, {21, 21});
  const RectInt eastOnly = RectInt::At({2, -10}, {9, 21});
  struct Case {
    std::vector<Cell> seen;
    std::vector<Cell> bubbled;
    RectInt reach;
    bool actedOn;
    Cell answer;
    const char* why;
  };
  const Case cases[] = {
      {{{6, 0}}, {{2, 1}, {3, 0}}, all, true, {2, 1}, "through the first bubble, not six rings off"},
      {{{6, 0}}, {}, all, true, {6, 0}, "nothing shows near, not even through a bubble: the first place seen"},
      {{{6, 0}}, {{5, 0}}, all, true, {6, 0}, "a bubble far off is no nearer than the place seen"},
      {{{3, 3}, {6, 0}}, {{2, 1}}, all, true, {3, 3}, "seen whole two rings past the first free place"},
      {{{4, 0}}, {{2, 1}}, all, true, {2, 1}, "three rings past is too far"},
      {{{6, 0}}, {{2, 1}}, all, false, {6, 0}, "not acted on: it must show whole"},
      {{{6, 0}}, {{2, 1}}, eastOnly, true, {6, 0}, "acted on out of view: the first place seen"},
  };
  for (const Case& test : cases) {
    const UnderBubbles sight(test.seen, test.bubbled, test.reach);
    EXPECT_EQ(PlaceSearch::SearchEmptyInSight(*treasure, {0, 0}, {1, 1}, &sight, test.actedOn), test.answer)
        << test.why;
  }
}

// A player who sees a stroller lost behind what stands on some cells, under a cloud's edge on others, and under the
// buttons on others again.
class Hiding : public PlaceSight {
 public:
  std::vector<Cell> behind, clouded, underButtons;
  bool Sees(RectInt) const override { return true; }
  bool SeesDrawn(const Rect&) const override { return true; }
  RectInt Reach() const override { return RectInt::At({-10, -10}, {21, 21}); }
  bool ClearOfTheClouds(RectInt footprint) const override { return !Holds(clouded, footprint.Min()); }
  bool UnderTheButtons(RectInt footprint) const override { return Holds(underButtons, footprint.Min()); }
  bool Open(RectInt footprint) const override { return !Holds(behind, footprint.Min()); }

 private:
  static bool Holds(const std::vector<Cell>& cells, Cell cell) { return std::ranges::find(cells, cell) != cells.end(); }
};

// An idle creature strolls to healthy ground where the player sees it, not on a cloud's edge, under the buttons or
// behind a hut, while such ground is in reach; where every healthy cell is hidden it still goes to one of them, and a
// stroll never ends on ground that is not healthy.
TEST_F(Places, AStrollEndsWhereTheStrollerShows) {
  std::vector<std::string> meadow = Meadow(7, 7);
  meadow[0] = "LLLLLLL";
  meadow[3][0] = 'n';
  Draw(meadow);
  platform::Random::Seed(5);
  const auto cellOf = [](Vec3 point) { return GlobalGrid::ConvertWorldToCell(point); };
  const Vec3 from = GlobalGrid::ConvertCellToWorld({0, 0});
  const RectInt ground = RectInt::At({-3, -3}, {7, 6});

  // Clouds' edges and buttons over all but one cell: the walk passes over every one of them.
  Hiding sight;
  for (const Cell cell : ground) {
    if (cell == Cell(2, -2) || cell == Cell(0, 0)) continue;
    (cell.x == -3 ? sight.underButtons : sight.clouded).push_back(cell);
  }
  for (int stroll = 0; stroll < 40; ++stroll) {
    EXPECT_EQ(cellOf(StrollCellSearch::CalculateInSight(from, &sight)), Cell(2, -2)) << "the one cell that shows";
  }

  // A hut in front of a few cells: no stroll ends behind it.
  sight = {};
  sight.behind = {{1, 0}, {0, 1}, {1, 1}, {-1, 0}};
  for (int stroll = 0; stroll < 200; ++stroll) {
    const Cell cell = cellOf(StrollCellSearch::CalculateInSight(from, &sight));
    EXPECT_EQ(std::ranges::find(sight.behind, cell), sight.behind.end()) << cell.x << "," << cell.y << " is behind";
  }

  // Everything hidden: any healthy cell, as without a sight.
  for (const Cell cell : ground) sight.clouded.push_back(cell);
  std::set<std::pair<int, int>> anywhere;
  for (int stroll = 0; stroll < 200; ++stroll) {
    const Cell cell = cellOf(StrollCellSearch::CalculateInSight(from, &sight));
    EXPECT_EQ(StateAt(cell), CellState::Normal) << cell.x << "," << cell.y;
    anywhere.insert({cell.x, cell.y});
  }
  EXPECT_GT(anywhere.size(), 10u) << "all hidden: any healthy cell, as without a sight";
  for (int stroll = 0; stroll < 200; ++stroll) {
    EXPECT_EQ(StateAt(cellOf(StrollCellSearch::CalculateInSight(from, nullptr))), CellState::Normal);
  }
}

}  // namespace
}  // namespace fern
