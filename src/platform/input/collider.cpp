/*
 * Finds the enabled colliders at a world point through one shared grid of squares, two units wide.
 * Enabling a collider, moving it or changing it through a setter only notes it as stale; the next
 * search files the noted ones by their world bounds, then runs the exact shape test on the
 * candidates. The grid and the stale set hold bare pointers, so disabling a collider has to take
 * it out of both.
 */
#include "platform/input/collider.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/numbers.h"
#include "platform/draw/affine.h"
#include "platform/scene/fields.h"

namespace fern::platform {

// Files the enabled colliders under the squares of the world that they overlap. One that moves is only noted, and is
// filed anew before the next search.
class Collider::Index {
 public:
  // Never deleted, so a collider disabled while the program's statics are destroyed still finds
  // it.
  static Index& Main() {
    static auto* index = new Index();
    return *index;
  }

  void MarkStale(Collider& collider) { stale.insert(&collider); }

  void Remove(Collider& collider) {
    stale.erase(&collider);
    Unfile(collider);
  }

  std::vector<Ref<Collider>> At(Vec2 point) {
    for (Collider* collider : std::exchange(stale, {})) File(*collider);
    std::vector<Ref<Collider>> found;
    // A collider is filed either under its own squares or under kEverywhere, not both, so none is
    // found twice.
    for (const Cell& key : {BucketOf(point), kEverywhere}) {
      const auto bucket = buckets.find(key);
      if (bucket == buckets.end()) continue;
      for (Collider* collider : bucket->second) {
        if (collider->Contains(point)) found.emplace_back(collider);
      }
    }
    return found;
  }

 private:
  static constexpr float kBucketSize = 2;
  static constexpr int kMostBucketsAcross = 8;
  static constexpr int kFarthest = 1 << 20;
  // The bucket of the colliders that are too large to file.
  static inline const Cell kEverywhere{kFarthest + 1, kFarthest + 1};

  static Cell BucketOf(Vec2 point) {
    // The clamp also keeps every key below kEverywhere.
    return glm::clamp(Cell(FloorToInt(point.x / kBucketSize), FloorToInt(point.y / kBucketSize)), -kFarthest,
                      kFarthest);
  }

  void File(Collider& collider) {
    const Rect bounds = collider.Bounds();
    const Cell low = BucketOf(bounds.Min());
    // Both end squares count: bounds from x = 1 to 3 touch squares 0 and 1, a size of 2.
    const Cell size = BucketOf(bounds.Max()) - low + 1;
    const bool large = std::max(size.x, size.y) > kMostBucketsAcross;
    const RectInt wanted = large ? RectInt::At(kEverywhere, {1, 1}) : RectInt::At(low, size);
    // A move within the same squares needs no refiling, as Contains reads the node's current
    // matrix.
    if (wanted == collider.buckets) return;
    Unfile(collider);
    collider.buckets = wanted;
    for (const Cell key : wanted) buckets[key].push_back(&collider);
  }

  void Unfile(Collider& collider) {
    // Uses the squares saved at filing, since the collider's bounds may have changed since.
    for (const Cell key : std::exchange(collider.buckets, {})) std::erase(buckets[key], &collider);
  }

  std::unordered_map<Cell, std::vector<Collider*>> buckets;
  std::unordered_set<Collider*> stale;
};

std::vector<Ref<Collider>> Collider::At(Vec2 worldPoint) { return Index::Main().At(worldPoint); }

void Collider::SetOffset(Vec2 value) {
  offset = value;
  ShapeChanged();
}

bool Collider::Contains(Vec2 worldPoint) const {
  const Affine toWorld = Affine::FromMatrix(GetNode().LocalToWorld());
  // Parallel or zero axes, as with a scale of 0, leave no inverse to take, so such a collider
  // holds no point.
  const bool flat = toWorld.xAxis.x * toWorld.yAxis.y == toWorld.xAxis.y * toWorld.yAxis.x;
  return !flat && ShapeContains(toWorld.Inverse().Apply(worldPoint) - offset);
}

Rect Collider::Bounds() const {
  // The offset is applied before the node's matrix, so it turns and scales with the node, as in
  // Contains.
  return (Affine::FromMatrix(GetNode().LocalToWorld()) * Affine::From(offset)).Apply(ShapeBounds());
}

void Collider::Describe(Fields& fields) { fields("offset", offset); }

void Collider::ShapeChanged() {
  // A disabled collider needs no note: OnEnable makes one.
  if (IsActiveAndEnabled()) Index::Main().MarkStale(*this);
}

void Collider::OnEnable() { Index::Main().MarkStale(*this); }
void Collider::OnDisable() { Index::Main().Remove(*this); }
void Collider::OnMoved() { ShapeChanged(); }

void BoxCollider::SetSize(Vec2 value) {
  size = value;
  ShapeChanged();
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

Rect BoxCollider::ShapeBounds() const { return Rect::FromCorners(-size / 2.0f, size / 2.0f); }

bool BoxCollider::ShapeContains(Vec2 point) const { return ShapeBounds().Contains(point); }

void PolygonCollider::SetPaths(std::vector<Path> value) {
  paths = std::move(value);
  ShapeChanged();
}

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Copied(paths);
  fields.Setter("points", {this, [this](const FieldSource& source) {
                             if (source.StartsList()) paths.clear();
                             paths.emplace_back();
                             source.ForEachItem({this, [this](const FieldSource& point) {
                                                   ReadField(point, paths.back().emplace_back());
                                                 }});
                           }});
}

Rect PolygonCollider::ShapeBounds() const {
  // Starts inside out, so the first point sets both corners; with no points, low stays above high
  // and the result is an empty Rect.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const Path& path : paths) {
    for (const Vec2& point : path) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  return low.x <= high.x ? Rect::FromCorners(low, high) : Rect();
}

// Counts the edges that a ray to the right crosses.
bool PolygonCollider::ShapeContains(Vec2 point) const {
  // One parity runs across all paths, which is what makes an inner outline a hole.
  bool inside = false;
  for (const Path& path : paths) {
    for (size_t i = 0; i < path.size(); ++i) {
      const Vec2 a = path[i];
      const Vec2 b = path[(i + 1) % path.size()];
      // Skips level edges, which would divide by zero below, and counts a corner shared by two
      // rising edges once.
      if ((a.y > point.y) == (b.y > point.y)) continue;
      // For the edge (2, 0) to (4, 4) and a point at y = 1, the crossing is at x = 2.5.
      if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
  }
  return inside;
}

}  // namespace fern::platform
