/*
 * Checks which cell a touch counts as when the finger slides past the map's edge, leaves its first
 * cell or starts on no cell. The fixture draws a small map and starts the touch at (0, 0).
 */
#include <gtest/gtest.h>

#include "map/global_grid.h"
#include "map/input/am_touch_status.h"
#include "tests/map/cell_map.h"

namespace fern {
namespace {

// The map's right edge is at x = 1; the cell (2, 0) is off the map.
class TouchStatusTest : public CellMapTest {
 protected:
  TouchStatusTest() {
    Draw({". . .", ". . .", "n . ."});
    touch.Init({0, 0});
  }

  // A finger this far beyond the edge, straight out from the centre of (1, 0).
  void SlideOff(float distance) {
    const Vec3 edge = GlobalGrid::ConvertCellToWorld({1, 0});
    const Vec3 out = GlobalGrid::ConvertCellToWorld({2, 0}) - edge;
    // Dividing by the length of out makes distance a plain world distance from the centre of (1,
    // 0), whatever the size of a cell.
    touch.UpdateStatus({2, 0}, edge + out * (distance / std::sqrt(SqrLength(out))), 2.25f);
  }

  AMTouchStatus touch;
};

TEST_F(TouchStatusTest, AFingerJustOffTheEdgeKeepsItsLastCell) {
  touch.UpdateStatus({1, 0}, GlobalGrid::ConvertCellToWorld({1, 0}), 2.25f);
  SlideOff(1);
  EXPECT_EQ(touch.CurTouchCell, Cell(1, 0));
  EXPECT_TRUE(touch.IsCurTouchInCell);
  // A distance of 2 already gives up the cell although it is below 2.25, so that argument is not a
  // limit on the plain distance.
  SlideOff(2);
  EXPECT_EQ(touch.CurTouchCell, Cell(2, 0));
  EXPECT_FALSE(touch.IsCurTouchInCell);
}

TEST_F(TouchStatusTest, TheFirstCellIsLeftForGoodAtTheFirstOtherCell) {
  EXPECT_TRUE(touch.IsFirstCell);
  touch.UpdateStatus({0, 0}, GlobalGrid::ConvertCellToWorld({0, 0}), 2.25f);
  EXPECT_TRUE(touch.IsFirstCell);
  touch.UpdateStatus({0, 1}, GlobalGrid::ConvertCellToWorld({0, 1}), 2.25f);
  EXPECT_FALSE(touch.IsFirstCell);
  // Coming back to the starting cell does not set the flag again.
  touch.UpdateStatus({0, 0}, GlobalGrid::ConvertCellToWorld({0, 0}), 2.25f);
  EXPECT_FALSE(touch.IsFirstCell);
}

TEST_F(TouchStatusTest, ADragFromBareGroundStartsOffTheMap) {
  touch.Init({-1, -1});
  EXPECT_FALSE(touch.IsCurTouchInCell);
  EXPECT_EQ(touch.CurPos, GlobalGrid::ConvertCellToWorld({-1, -1}));
}

}  // namespace
}  // namespace fern
