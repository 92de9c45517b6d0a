#pragma once

#include "base/generator.h"
#include "base/geometry.h"

// The orders in which searches walk outwards. Up and right are directions of cell coordinates.
namespace fern {

// Both walk rings of footprint-sized blocks round an origin, no further than the open map reaches. Ring 0 is the
// origin, four times over.
struct SudokuScrewCross {
  // Top, left, bottom and right side, then the corners.
  static Generator<Cell> Search(Cell origin, Cell size, int ringMin, int ringMax);
};
struct SpiralMatrix {
  // Clockwise from the top side.
  static Generator<Cell> Search(Cell origin, Cell size, int ringMin, int ringMax);
};

// The origin, its sides, its corners, and then each ring from its top row to its bottom row.
Generator<Cell> SquareRings(Cell origin, int ringMax);

// The anchors at which an item lies outside a block, ring by ring, clockwise from below the top right corner. Ring 1
// touches the block.
Generator<Cell> RollingRings(RectInt block, Cell itemSize, int ringMax);

}  // namespace fern
