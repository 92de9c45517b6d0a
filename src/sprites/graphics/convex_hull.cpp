#include "sprites/graphics/convex_hull.h"

#include <algorithm>

namespace fern {
namespace {

// Strictly to the left of the line from a through b.
bool ToLeft(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 u = b - a;
  const Vec2 v = p - a;
  return u.x * -v.y + u.y * v.x < 0;
}

}  // namespace

void ConvexHull::GetConvexHull(std::span<const Vec2> points, std::vector<Vec2>& hull) {
  if (points.empty()) return;
  size_t anchor = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 p = points[i];
    const Vec2 best = points[anchor];
    if (p.x < best.x || (p.x == best.x && p.y < best.y)) anchor = i;
  }
  const Vec2 origin = points[anchor];

  std::vector<size_t> indices;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i != anchor && points[i] != origin) indices.push_back(i);
  }
  if (indices.empty()) {
    hull.push_back(origin);
    return;
  }
  // Anticlockwise round the anchor; along one ray, the nearer first, so that only the farthest stays.
  std::ranges::sort(indices, [&](size_t x, size_t y) {
    const Vec2 px = points[x];
    const Vec2 py = points[y];
    if (ToLeft(px, origin, py)) return false;
    if (ToLeft(py, origin, px)) return true;
    return SqrLength(px - origin) < SqrLength(py - origin);
  });

  std::vector<size_t> s{anchor, indices.front()};
  std::vector<size_t> t(indices.rbegin(), indices.rend() - 1);
  while (!t.empty()) {
    // Points in line with the anchor leave a stack of one, which takes the next point as it comes.
    if (s.size() < 2 || ToLeft(points[t.back()], points[s[s.size() - 2]], points[s.back()])) {
      s.push_back(t.back());
      t.pop_back();
    } else {
      s.pop_back();
    }
  }
  // The closing edge back to the anchor keeps no points that lie on it.
  while (s.size() > 2 && !ToLeft(origin, points[s[s.size() - 2]], points[s.back()])) s.pop_back();
  for (const size_t index : s) hull.push_back(points[index]);
}

}  // namespace fern
