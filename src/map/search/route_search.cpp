#include "map/search/route_search.h"

#include <cmath>

#include "base/numbers.h"
#include "map/global_grid.h"

namespace fern {
namespace {

// This near to a grid line counts as being on it.
constexpr float EPSILON = 0.1f;

bool OnLine(float x) { return std::abs(x - std::nearbyint(x)) < EPSILON; }
int Floor(float x) { return OnLine(x) ? RoundToInt(x) : FloorToInt(x); }
int Ceil(float x) { return OnLine(x) ? RoundToInt(x) : CeilToInt(x); }

// The first corner from a point in the direction of another.
Cell CornerTowards(Vec2 from, Vec2 towards) {
  return {from.x < towards.x ? Ceil(from.x) : Floor(from.x), from.y < towards.y ? Ceil(from.y) : Floor(from.y)};
}

// The point, moved straight onto the nearer of the two grid lines through a corner.
Vec2 OntoLine(Vec2 point, Vec2 corner) {
  return std::abs(corner.x - point.x) < std::abs(corner.y - point.y) ? Vec2(corner.x, point.y)
                                                                     : Vec2(point.x, corner.y);
}

bool IsSameOrAdjacentGrid(Vec3 start, Vec3 end) {
  const Cell apart = GlobalGrid::ConvertWorldToCell(end) - GlobalGrid::ConvertWorldToCell(start);
  return std::abs(apart.x) + std::abs(apart.y) <= 1;
}

}  // namespace

std::vector<Vec4> RouteSearch::Search(Vec3 start, Vec3 end, const MapLogic& logic) {
  const Vec2 from = GlobalGrid::ConvertWorldToCellInterpolated(start);
  const Vec2 to = GlobalGrid::ConvertWorldToCellInterpolated(end);
  if (IsSameOrAdjacentGrid(start, end)) {
    return {Vec4(GlobalGrid::ConvertCellInterpolatedToWorld(OntoLine(to, CornerTowards(to, from))), 0)};
  }
  std::vector<Vec4> route;
  for (const Vec3 point : GetRoute(from, to, logic))
    route.emplace_back(GlobalGrid::ConvertCellInterpolatedToWorld(point), point.z);
  return route;
}

std::vector<Vec3> RouteSearch::GetRoute(Vec2 start, Vec2 end, const MapLogic& logic) {
  if (SqrLength(end - start) < 1e-10f) return {};
  const std::vector<Cell3> corners = aStar.SearchRoute(CornerTowards(start, end), CornerTowards(end, start), logic);
  std::vector<Vec3> points(corners.begin(), corners.end());

  // The last leg, from the last corner to the edge of the goal's cell, runs along one axis too.
  const Vec2 goal = OntoLine(end, Cell(Ceil(end.x), Ceil(end.y)));
  const Vec2 last = points.back();
  if (std::abs(goal.x - last.x) > EPSILON && std::abs(goal.y - last.y) > EPSILON)
    points.emplace_back(OntoLine(goal, last), 0);
  if (SqrLength(goal - Vec2(points.back())) > EPSILON) points.emplace_back(goal, 0);
  return points;
}

}  // namespace fern
