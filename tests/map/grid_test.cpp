#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/format.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/occupancy/block_dictionary.h"
#include "map/search/rings.h"

namespace fern {
namespace {

template <class Cells>
std::string Walk(Cells&& cells) {
  std::string text;
  for (const Cell cell : cells) text += Format("{0},{1} ", cell.x, cell.y);
  return std::string(Trim(text));
}

TEST(GlobalGrid, CellsAreDiamondsThatBeginAtTheirBottomCorner) {
  EXPECT_LT(SqrLength(GlobalGrid::ConvertCellToWorld({2, -3}) - Vec3(4.825f, 0, 0)), 1e-8f);
  EXPECT_EQ(GlobalGrid::ConvertWorldToCell({0, 0.5f, 7}), Cell(0, 0));
  EXPECT_EQ(GlobalGrid::ConvertWorldToCell({0, -0.01f, 0}), Cell(-1, -1));
  EXPECT_EQ(GlobalGrid::ConvertWorldToCell({1, 0, 0}), Cell(0, -1));
}

TEST(Rings, EachPatternKeepsItsOrder) {
  const Cell origin(0, 0);
  EXPECT_EQ(Walk(SudokuScrewCross::Search(origin, {2, 3}, 0, 1)),
            "0,0 0,0 0,0 0,0 0,3 -2,0 0,-3 2,0 2,3 -2,3 -2,-3 2,-3");
  EXPECT_EQ(Walk(SpiralMatrix::Search(origin, {1, 1}, 2, 2)),
            "-1,2 0,2 1,2 2,2 2,1 2,0 2,-1 2,-2 1,-2 0,-2 -1,-2 -2,-2 -2,-1 -2,0 -2,1 -2,2");
  EXPECT_EQ(Walk(SquareRings(origin, 2)),
            "0,0 0,1 -1,0 1,0 0,-1 -1,1 1,1 -1,-1 1,-1 "
            "-2,2 -1,2 0,2 1,2 2,2 -2,1 2,1 -2,0 2,0 -2,-1 2,-1 -2,-2 -1,-2 0,-2 1,-2 2,-2");
  EXPECT_EQ(Walk(RollingRings({0, 0, 1, 1}, {2, 1}, 1)), "1,0 1,-1 0,-1 -1,-1 -2,-1 -2,0 -2,1 -1,1 0,1 1,1");
  EXPECT_EQ(Walk(MapLogic::GetNeighbors({0, 0, 2, 1})), "-1,0 0,1 1,1 2,0 1,-1 0,-1");
}

TEST(BlockDictionary, FootprintsComeAndGoWhole) {
  BlockDictionary blocks;
  blocks.Add({3, 4, 2, 2}, 7);
  EXPECT_THROW(blocks.Add({2, 4, 2, 1}, 8), KeyError);
  EXPECT_TRUE(blocks.IsEmpty(Cell(2, 4)));
  EXPECT_EQ(blocks.GetRect({4, 5}), (RectInt{3, 4, 2, 2}));

  blocks.Replace({4, 4, 1, 1}, 9);
  EXPECT_TRUE(blocks.IsVal({4, 4}, 9));
  EXPECT_TRUE(blocks.IsEmpty(RectInt{3, 5, 2, 1}));
}

}  // namespace
}  // namespace fern
