#include "map/camera/pan_cover.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

namespace fern {
namespace {

// Where a point stands along one axis after a pan: before the screen's inner edge, past its far one, or in the row or
// column of looks whose middle is the nearest one below it.
constexpr int kBefore = std::numeric_limits<int>::min();
constexpr int kPast = std::numeric_limits<int>::max();

int Place(float at, float low, float width, float step) {
  if (!(at >= low)) return kBefore;
  if (!(at < low + width)) return kPast;
  return static_cast<int>(std::floor(at / step - 0.5f));
}

bool OnScreen(int place) { return place != kBefore && place != kPast; }

// More groups of points than this on both axes together, and the grid is counted pan by pan instead.
constexpr size_t kMostCells = size_t{1} << 18;

// The points along one axis, in groups: the points that every pan puts in the same place make one group. A pan's
// places rise with a point's coordinate, so a group is a run of the points in their order along the axis, and for each
// pan the groups in one place are a run of the groups.
struct AxisGroups {
  std::vector<int> groupOf;  // by point; -1 for one that has no coordinate
  int groups = 0;
  // The places on the screen that some pan gives some group, lowest and highest; none when lowest > highest.
  int lowest = 0;
  int highest = -1;
  // For each pan and each place from lowest to highest + 1, the first group at that place or above it.
  std::vector<int> first;

  int Span() const { return highest - lowest + 1; }
  const int* FirstFor(size_t pan) const { return &first[pan * static_cast<size_t>(Span() + 1)]; }
};

template <typename Coordinate, typename PlaceOf>
AxisGroups Group(size_t count, const std::vector<float>& shifts, Coordinate coordinate, PlaceOf placeOf) {
  AxisGroups axis;
  axis.groupOf.assign(count, -1);
  std::vector<int> order;
  order.reserve(count);
  for (size_t point = 0; point < count; ++point) {
    if (!std::isnan(coordinate(point))) order.push_back(static_cast<int>(point));
  }
  std::ranges::sort(order, {}, [&](int point) { return coordinate(static_cast<size_t>(point)); });

  const size_t pans = shifts.size();
  std::vector<int> places;  // by group, then pan
  std::vector<int> row(pans);
  int lowest = kPast;
  int highest = kBefore;
  for (const int point : order) {
    const float at = coordinate(static_cast<size_t>(point));
    for (size_t pan = 0; pan < pans; ++pan) row[pan] = placeOf(at, shifts[pan]);
    if (axis.groups == 0 || !std::equal(row.begin(), row.end(), places.end() - static_cast<std::ptrdiff_t>(pans))) {
      places.insert(places.end(), row.begin(), row.end());
      ++axis.groups;
      for (const int place : row) {
        if (!OnScreen(place)) continue;
        lowest = std::min(lowest, place);
        highest = std::max(highest, place);
      }
    }
    axis.groupOf[static_cast<size_t>(point)] = axis.groups - 1;
  }
  if (lowest <= highest) {
    axis.lowest = lowest;
    axis.highest = highest;
  }

  const int span = axis.Span();
  axis.first.resize(pans * static_cast<size_t>(span + 1));
  for (size_t pan = 0; pan < pans; ++pan) {
    int group = 0;
    for (int step = 0; step <= span; ++step) {
      const int place = axis.lowest + step;
      // Before the screen sorts below every place on it; past it, above.
      while (group < axis.groups && places[static_cast<size_t>(group) * pans + pan] < place) ++group;
      axis.first[pan * static_cast<size_t>(span + 1) + static_cast<size_t>(step)] = group;
    }
  }
  return axis;
}

// Counts of points by group across and group up, summed from the lowest groups: a block's count in four looks.
class BlockCounts {
 public:
  BlockCounts(int across, int up)
      : stride(static_cast<size_t>(up) + 1), sums((static_cast<size_t>(across) + 1) * stride, 0) {}

  void Add(int across, int up) { ++sums[(static_cast<size_t>(across) + 1) * stride + static_cast<size_t>(up) + 1]; }
  void Sum() {
    const size_t columns = sums.size() / stride;
    for (size_t x = 1; x < columns; ++x) {
      for (size_t y = 1; y < stride; ++y)
        sums[x * stride + y] += sums[(x - 1) * stride + y] + sums[x * stride + y - 1] - sums[(x - 1) * stride + y - 1];
    }
  }
  // The points of the groups [left, right) across and [bottom, top) up.
  int In(int left, int right, int bottom, int top) const {
    const auto at = [this](int x, int y) { return sums[static_cast<size_t>(x) * stride + static_cast<size_t>(y)]; };
    return at(right, top) - at(left, top) - at(right, bottom) + at(left, bottom);
  }

 private:
  size_t stride;
  std::vector<int> sums;
};

}  // namespace

PanCover::PanCover(Vec2 screen, Cell size, const std::vector<bool>& looks, float edge)
    : size(size), step(screen / Vec2(size)), inside(Rect::FromCorners(Vec2(edge), screen - Vec2(edge))), looks(looks) {}

int PanCover::ColumnAt(float x) const { return Place(x, inside.x, inside.width, step.x); }

int PanCover::RowAt(float y) const { return Place(y, inside.y, inside.height, step.y); }

bool PanCover::CoveredNear(int column, int row) const {
  for (int y = std::max(row - 1, 0); y <= std::min(row + 2, size.y - 1); ++y) {
    for (int x = std::max(column - 1, 0); x <= std::min(column + 2, size.x - 1); ++x) {
      if (looks[static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)]) return true;
    }
  }
  return false;
}

int PanCover::Hidden(const std::vector<Point>& points, Vec2 shift) const {
  int count = 0;
  for (const Point& point : points) {
    const Vec2 at = point.at + shift;
    const int column = ColumnAt(at.x);
    const int row = RowAt(at.y);
    if (!OnScreen(column) || !OnScreen(row)) {
      count += point.shown ? 1 : 0;
    } else if (CoveredNear(column, row)) {
      ++count;
    }
  }
  return count;
}

// A point off the screen after a pan counts if it was shown; one on it, if the looks near its place found a button.
// So a pan's count is every shown point, less the shown ones that it keeps on the screen, plus those it puts where a
// button is near: for each row of places, the runs of columns near a button are blocks of groups.
std::vector<int> PanCover::Hidden(const std::vector<Point>& points, const std::vector<float>& xs,
                                  const std::vector<float>& ys) const {
  std::vector<int> hidden(xs.size() * ys.size(), 0);
  if (hidden.empty()) return hidden;
  const AxisGroups across = Group(
      points.size(), xs, [&](size_t point) { return points[point].at.x; },
      [this](float at, float shift) { return ColumnAt(at + shift); });
  const AxisGroups up = Group(
      points.size(), ys, [&](size_t point) { return points[point].at.y; },
      [this](float at, float shift) { return RowAt(at + shift); });
  if ((static_cast<size_t>(across.groups) + 1) * (static_cast<size_t>(up.groups) + 1) > kMostCells) {
    for (size_t x = 0; x < xs.size(); ++x) {
      for (size_t y = 0; y < ys.size(); ++y) hidden[x * ys.size() + y] = Hidden(points, {xs[x], ys[y]});
    }
    return hidden;
  }

  BlockCounts all(across.groups, up.groups);
  BlockCounts shown(across.groups, up.groups);
  int shownCount = 0;
  for (size_t point = 0; point < points.size(); ++point) {
    shownCount += points[point].shown ? 1 : 0;
    const int x = across.groupOf[point];
    const int y = up.groupOf[point];
    if (x < 0 || y < 0) continue;
    all.Add(x, y);
    if (points[point].shown) shown.Add(x, y);
  }
  all.Sum();
  shown.Sum();

  struct Run {
    int row, left, right;  // places, right included
  };
  std::vector<Run> runs;
  for (int row = up.lowest; row <= up.highest; ++row) {
    for (int column = across.lowest; column <= across.highest; ++column) {
      if (!CoveredNear(column, row)) continue;
      if (!runs.empty() && runs.back().row == row && runs.back().right == column - 1) {
        runs.back().right = column;
      } else {
        runs.push_back({row, column, column});
      }
    }
  }

  for (size_t x = 0; x < xs.size(); ++x) {
    const int* acrossFirst = across.FirstFor(x);
    for (size_t y = 0; y < ys.size(); ++y) {
      const int* upFirst = up.FirstFor(y);
      int count = shownCount - shown.In(acrossFirst[0], acrossFirst[across.Span()], upFirst[0], upFirst[up.Span()]);
      for (const Run& run : runs) {
        count += all.In(acrossFirst[run.left - across.lowest], acrossFirst[run.right - across.lowest + 1],
                        upFirst[run.row - up.lowest], upFirst[run.row - up.lowest + 1]);
      }
      hidden[x * ys.size() + y] = count;
    }
  }
  return hidden;
}

}  // namespace fern
