/*
 * Pins down the arithmetic the map rests on: the conversion between cells and world points, the
 * order in which ring searches visit cells, the bookkeeping of occupied footprints, and the
 * searches over sorted lists. Order matters as much as content here, so walks are compared as text
 * and the comparing function records what it was asked.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/format.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/occupancy/block_dictionary.h"
#include "map/search/rings.h"
#include "map/search/search_fibonaccian.h"

namespace fern {
namespace {

// Joins the cells in visiting order as "x,y" pairs; the trim drops the space left after the last
// one.
template <class Cells>
std::string Walk(Cells&& cells) {
  std::string text;
  for (const Cell cell : cells) text += Format("{0},{1} ", cell.x, cell.y);
  return std::string(Trim(text));
}

TEST(GlobalGrid, CellsAreDiamondsThatBeginAtTheirBottomCorner) {
  // The middle of the cell is returned, not its corner. For (2, -3) x and y differ by 5, and 5
  // times 0.965 is 4.825; they add up to -1, so the bottom corner lies half a cell below zero and
  // the middle right on it.
  EXPECT_LT(SqrLength(GlobalGrid::ConvertCellToWorld({2, -3}) - Vec3(4.825f, 0, 0)), 1e-8f);
  EXPECT_EQ(GlobalGrid::ConvertWorldToCell({0, 0.5f, 7}), Cell(0, 0));
  EXPECT_EQ(GlobalGrid::ConvertWorldToCell({0, -0.01f, 0}), Cell(-1, -1));
  EXPECT_EQ(GlobalGrid::ConvertWorldToCell({1, 0, 0}), Cell(0, -1));
}

TEST(Rings, EachPatternKeepsItsOrder) {
  const Cell origin(0, 0);
  // Ring 0 gives the origin four times, once per arm. Ring 1 gives the four arms at the step of 2
  // and 3, then the four corners.
  EXPECT_EQ(Walk(SudokuScrewCross::Search(origin, {2, 3}, 0, 1)),
            "0,0 0,0 0,0 0,0 0,3 -2,0 0,-3 2,0 2,3 -2,3 -2,-3 2,-3");
  EXPECT_EQ(Walk(SpiralMatrix::Search(origin, {1, 1}, 2, 2)),
            "-1,2 0,2 1,2 2,2 2,1 2,0 2,-1 2,-2 1,-2 0,-2 -1,-2 -2,-2 -2,-1 -2,0 -2,1 -2,2");
  EXPECT_EQ(Walk(SquareRings(origin, 2)),
            "0,0 0,1 -1,0 1,0 0,-1 -1,1 1,1 -1,-1 1,-1 "
            "-2,2 -1,2 0,2 1,2 2,2 -2,1 2,1 -2,0 2,0 -2,-1 2,-1 -2,-2 -1,-2 0,-2 1,-2 2,-2");
  // These are the places where a footprint of 2 by 1 touches the single cell without covering it.
  // On the left it must start at -2, since it is two cells wide.
  EXPECT_EQ(Walk(RollingRings({0, 0, 1, 1}, {2, 1}, 1)), "1,0 1,-1 0,-1 -1,-1 -2,-1 -2,0 -2,1 -1,1 0,1 1,1");
  EXPECT_EQ(Walk(MapLogic::GetNeighbors({0, 0, 2, 1})), "-1,0 0,1 1,1 2,0 1,-1 0,-1");
}

TEST(BlockDictionary, FootprintsComeAndGoWhole) {
  BlockDictionary blocks;
  blocks.Add({3, 4, 2, 2}, 7);
  // The new footprint covers (2, 4) and (3, 4), and the second is taken. The free one must stay
  // free: a refused footprint leaves nothing behind.
  EXPECT_THROW(blocks.Add({2, 4, 2, 1}, 8), KeyError);
  EXPECT_TRUE(blocks.IsEmpty(Cell(2, 4)));
  EXPECT_EQ(blocks.GetRect({4, 5}), (RectInt{3, 4, 2, 2}));

  // Only (4, 4) is asked for, yet the whole 2 by 2 footprint of 7 goes, so row 5 is empty
  // afterwards.
  blocks.Replace({4, 4, 1, 1}, 9);
  EXPECT_TRUE(blocks.IsVal({4, 4}, 9));
  EXPECT_TRUE(blocks.IsEmpty(RectInt{3, 5, 2, 1}));
}

TEST(SortedSearches, BinaryAndFibonacciSearchesProbeInTheirOrder) {
  SearchFibonaccian<int, int> search;
  std::vector<int> probes;
  search.SetCompare([&](const int& element, const int& key) {
    probes.push_back(element);
    return element - key;
  });
  const std::vector<int> odd = {1, 3, 5, 7, 9};
  EXPECT_EQ(search.FibSearch(odd, 7), 7);
  // Indices 4, 2 and 3: this search looks beyond the key first, while the binary one starts in the
  // middle.
  EXPECT_EQ(probes, (std::vector<int>{9, 5, 7}));
  probes.clear();
  EXPECT_EQ(search.BinarySearch(odd, 7), 7);
  EXPECT_EQ(probes, (std::vector<int>{5, 7}));
  EXPECT_EQ(search.BinarySearch(odd, 4), 0) << "the empty value";
  EXPECT_EQ(search.FibSearch(odd, 10), 0);
  probes.clear();
  EXPECT_EQ(search.BinarySearch({}, 7), 0);
  EXPECT_EQ(search.FibSearch({}, 7), 0);
  EXPECT_TRUE(probes.empty());

  EXPECT_EQ(Fib(1).Get(), 1);
  EXPECT_EQ(Fib(6).Get(), 8);
  Fib step(6);
  // Stepping changes the object: Prev moves from the sixth number, 8, to the fifth, 5, and Next
  // moves back.
  EXPECT_EQ(step.Prev(), 5);
  EXPECT_EQ(step.Next(), 8);
}

TEST(SortedSearches, InterpolationFindsTheEndsAndEqualStretches) {
  struct Case {
    std::vector<int> list;
    int value, found;
  };
  // Interpolation divides by the last value minus the first, which is zero for a list of equal
  // values. In the last case that difference is 4000000000, more than an int holds.
  for (const Case& c : {Case{{2, 4, 6, 8}, 6, 6}, Case{{2, 4, 6, 8}, 5, -1}, Case{{2, 4, 6, 8}, 8, 8},
                        Case{{2, 4, 6, 8}, 1, -1}, Case{{2, 4, 6, 8}, 9, -1}, Case{{7}, 7, 7}, Case{{7}, 6, -1},
                        Case{{3, 3, 3}, 3, 3}, Case{{1, 5, 5, 5, 9}, 4, -1}, Case{{1, 5, 5, 5, 9}, 5, 5},
                        Case{{}, 1, -1}, Case{{-2000000000, 2000000000}, 0, -1}}) {
    EXPECT_EQ(InterpolationSearch(c.list, c.value), c.found) << c.value << " in " << c.list.size();
  }
}

}  // namespace
}  // namespace fern
