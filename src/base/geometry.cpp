/*
 * Normalises vectors and tests points, cells and rectangles against half-open bounds.
 */
#include "base/geometry.h"

namespace fern {

Vec2 Normalized(Vec2 vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  // Lengths up to 1e-5 count as zero, which avoids dividing by nothing.
  return length > 1e-5f ? vector / length : Vec3();
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
  // Strict comparisons mean that touching edges do not overlap: spans 0 to 2 and 2 to 4 fail at 2
  // < 2.
  return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

bool RectInt::Contains(Cell cell) const {
  return cell.x >= x && cell.y >= y && cell.x < x + width && cell.y < y + height;
}

bool RectInt::Overlaps(const RectInt& other) const {
  return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

}  // namespace fern
