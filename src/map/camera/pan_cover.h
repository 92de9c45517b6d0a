#pragma once

#include <vector>

#include "base/geometry.h"

namespace fern {

// How many points on the screen a short pan of the camera would leave hidden: under a button of the interface, as the
// camera's looks over the screen found them, or off the screen when the view showed them before the pan. A map's first
// view weighs a couple of thousand pans over as many sprites, so the whole grid of pans is counted at once, by groups
// of points that every pan treats alike, rather than point by point for each pan.
class PanCover {
 public:
  // Where a point stands on the screen before any pan, and whether the view shows it there.
  struct Point {
    Vec2 at;
    bool shown = false;
  };

  // The looks are `size.x` columns by `size.y` rows over the screen, row by row from the bottom, each true where a
  // button lay under the middle of its square. A point closer than `edge` to the screen's edge counts as off the
  // screen.
  PanCover(Vec2 screen, Cell size, const std::vector<bool>& looks, float edge);

  // The points that one pan, by `shift` pixels, leaves hidden: one off the screen if the view showed it, one on the
  // screen if a look next to it, or a look away, found a button.
  int Hidden(const std::vector<Point>& points, Vec2 shift) const;
  // The same for every pan of a grid: the pan by (xs[i], ys[j]) at [i * ys.size() + j]. The shifts of each list rise.
  std::vector<int> Hidden(const std::vector<Point>& points, const std::vector<float>& xs,
                          const std::vector<float>& ys) const;

 private:
  // Where a point stands along one axis after a pan: before the screen's inner edge, past its far one, or in a column
  // or row of looks.
  int ColumnAt(float x) const;
  int RowAt(float y) const;
  // Whether a look in the block around the look at (column, row) found a button: one before it and two after, on
  // both axes.
  bool CoveredNear(int column, int row) const;

  Cell size;
  Vec2 step;
  Rect inside;
  std::vector<bool> looks;
};

}  // namespace fern
