#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fern {

// All start at zero. Widen with Vec3(point, 0) and narrow with Vec2(position).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
// A grid position, or a size in cells.
using Cell = glm::ivec2;
using Cell3 = glm::ivec3;

// Normalising zero gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline float SqrLength(Vec2 vector) { return vector.x * vector.x + vector.y * vector.y; }
inline float SqrLength(Vec3 vector) { return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z; }

// An upright rectangle from its lowest corner. The far edges lie outside it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// A block of cells from its lowest one.
struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static RectInt At(Cell min, Cell size) { return {min.x, min.y, size.x, size.y}; }

  // Walks the cells row by row from the lowest corner: for (Cell cell : footprint).
  struct Iterator {
    Cell operator*() const { return {left + index % width, bottom + index / width}; }
    void operator++() { ++index; }
    bool operator==(const Iterator& other) const { return index == other.index; }

    int left, bottom, width, index;
  };
  Iterator begin() const { return {x, y, width, 0}; }
  Iterator end() const { return {x, y, width, width > 0 && height > 0 ? width * height : 0}; }

  Cell Min() const { return {x, y}; }
  // One past the highest cell.
  Cell Max() const { return {x + width, y + height}; }
  Cell Size() const { return {width, height}; }
  bool Contains(Cell cell) const;
  bool Overlaps(const RectInt& other) const;
  bool operator==(const RectInt&) const = default;
};

}  // namespace fern

template <>
struct std::hash<fern::Cell> {
  size_t operator()(fern::Cell cell) const {
    return static_cast<uint32_t>(cell.x) * size_t{73856093} + static_cast<uint32_t>(cell.y);
  }
};

template <>
struct std::hash<fern::Cell3> {
  size_t operator()(fern::Cell3 cell) const {
    return std::hash<fern::Cell>()({cell.x, cell.y}) * 31 + static_cast<uint32_t>(cell.z);
  }
};
