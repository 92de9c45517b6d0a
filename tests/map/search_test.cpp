#include <gmock/gmock.h>

#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/a_star.h"
#include "map/search/place_search.h"
#include "map/search/route_search.h"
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

}  // namespace
}  // namespace fern
