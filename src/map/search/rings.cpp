/*
 * Yields the cells of four outward walks one at a time, so that a caller that stops early costs no
 * further steps. Two walks share one loop and differ only in a table of sides and corners; the
 * other two work out their rows and columns themselves. Only the table-driven pair asks the game
 * server's map for a limit, when there is a map.
 */
#include "map/search/rings.h"

#include <algorithm>
#include <array>

#include "core/game_server.h"
#include "map/occupancy/treasure_proxy.h"

namespace fern {
namespace {

// Where a side or a corner lies, and the step along it; a corner has none.
struct Stretch {
  int x, y, stepX, stepY;
};
using RingOrder = std::array<Stretch, 8>;

constexpr RingOrder kScrewCross = {
    {{0, 1, 1, 0}, {-1, 0, 0, -1}, {0, -1, 1, 0}, {1, 0, 0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr RingOrder kSpiral = {
    {{0, 1, 1, 0}, {1, 1}, {1, 0, 0, -1}, {1, -1}, {0, -1, -1, 0}, {-1, -1}, {-1, 0, 0, 1}, {-1, 1}}};

Generator<Cell> WalkRings(const RingOrder& order, Cell origin, Cell size, int ringMin, int ringMax) {
  ringMax = std::max(ringMax, 0);
  if (const Ptr<TreasureProxy> map = GameServer::GetInstance().treasureProxy) {
    ringMax = std::min(ringMax, map->GetMaxRingCount(origin));
  }
  for (int ring = std::max(ringMin, 0); ring <= ringMax; ++ring) {
    for (const Stretch& stretch : order) {
      const Cell step(stretch.stepX, stretch.stepY);
      // A side leaves out its corners, which have entries of their own: in ring 2, t runs from -1
      // to 1. In ring 0 reach is -1, so the sides give nothing.
      const int reach = step == Cell(0) ? 0 : ring - 1;
      for (int t = -reach; t <= reach; ++t) co_yield origin + (Cell(stretch.x, stretch.y) * ring + step * t) * size;
    }
  }
}

}  // namespace

Generator<Cell> SudokuScrewCross::Search(Cell origin, Cell size, int ringMin, int ringMax) {
  return WalkRings(kScrewCross, origin, size, ringMin, ringMax);
}

Generator<Cell> SpiralMatrix::Search(Cell origin, Cell size, int ringMin, int ringMax) {
  return WalkRings(kSpiral, origin, size, ringMin, ringMax);
}

Generator<Cell> SquareRings(Cell origin, int ringMax) {
  static const Cell inner[] = {{0, 0}, {0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  for (const Cell offset : inner) co_yield origin + offset;
  for (int ring = 2; ring <= ringMax; ++ring) {
    for (int y = ring; y >= -ring; --y) {
      const int step = std::abs(y) == ring ? 1 : 2 * ring;
      for (int x = -ring; x <= ring; x += step) co_yield origin + Cell(x, y);
    }
  }
}

Generator<Cell> RollingRings(RectInt block, Cell itemSize, int ringMax) {
  for (int ring = 1; ring <= ringMax; ++ring) {
    const Cell high = block.Max() + (ring - 1);
    // The anchor is the item's lowest cell, so its size comes off on the low side. Round a
    // one-cell block at (0, 0), a one-cell item gets high (1, 1) and low (-1, -1) in ring 1, eight
    // anchors in all.
    const Cell low = block.Min() - itemSize - (ring - 1);
    for (int y = high.y - 1; y >= low.y; --y) co_yield Cell(high.x, y);
    for (int x = high.x - 1; x >= low.x; --x) co_yield Cell(x, low.y);
    for (int y = low.y + 1; y <= high.y; ++y) co_yield Cell(low.x, y);
    for (int x = low.x + 1; x <= high.x; ++x) co_yield Cell(x, high.y);
  }
}

}  // namespace fern
