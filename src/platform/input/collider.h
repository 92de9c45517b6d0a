#pragma once

#include <vector>

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern::platform {

// A flat shape that follows its node and that touches can hit while it is enabled. A node may have several.
class Collider : public Component {
 public:
  // The enabled colliders that hold a point of the world, in no particular order.
  static std::vector<Ref<Collider>> At(Vec2 worldPoint);

  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value);
  bool Contains(Vec2 worldPoint) const;
  // The upright rectangle round it, in the world.
  Rect Bounds() const;

  void Describe(Fields& fields) override;

 protected:
  // Both without the offset.
  virtual Rect ShapeBounds() const = 0;
  virtual bool ShapeContains(Vec2 point) const = 0;
  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  class Index;

  Vec2 offset{0, 0};
  RectInt buckets;  // where the index has it
};

// A rectangle centred on its offset.
class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);

  void Describe(Fields& fields) override;

 private:
  Rect ShapeBounds() const override;
  bool ShapeContains(Vec2 point) const override;

  Vec2 size{1, 1};
};

// Closed outlines; one that lies inside another is a hole.
class PolygonCollider : public Collider {
 public:
  using Path = std::vector<Vec2>;

  const std::vector<Path>& Paths() const { return paths; }
  void SetPaths(std::vector<Path> value);

  void Describe(Fields& fields) override;

 private:
  Rect ShapeBounds() const override;
  bool ShapeContains(Vec2 point) const override;

  std::vector<Path> paths;
};

}  // namespace fern::platform
