#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "platform/scene/node.h"
#include "platform/widgets/widget.h"

namespace fern::platform {

// A node's rectangle, hung between two anchors of its parent's. The node's origin is the rect's pivot, so its local and
// its anchored position are two views of one thing. Anchors and pivot are fractions, from the bottom left.
class RectLayout final : public Component, public IPlacement {
 public:
  RectLayout();
  ~RectLayout() override;

  // The node's rect; null when it has none.
  static RectLayout* Of(const Node& node);

  Vec2 AnchorMin() const { return frame.anchorMin; }
  Vec2 AnchorMax() const { return frame.anchorMax; }
  void SetAnchorMin(Vec2 value) { SetAnchors(value, frame.anchorMax); }
  void SetAnchorMax(Vec2 value) { SetAnchors(frame.anchorMin, value); }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return frame.pivot; }
  void SetPivot(Vec2 value);
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return frame.position; }
  void SetAnchoredPosition(Vec2 value);
  // The size beyond the span of the anchors: the size itself where they meet.
  Vec2 SizeDelta() const { return frame.sizeDelta; }
  void SetSizeDelta(Vec2 value);
  // From each anchor to the corner that it holds.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
  void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
  void SetOffsets(Vec2 min, Vec2 max);
  // Covers the parent's rect exactly.
  void Stretch();

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Whatever the anchors are.
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float size);
  // In the node's own space.
  Rect LocalRect() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Rect WorldBounds() const;

  // As seen by a camera; with none, by that of the node's canvas.
  Vec2 ScreenToLocal(Vec2 screenPoint, const Camera* camera = nullptr) const;
  Vec2 LocalToScreen(Vec2 localPoint, const Camera* camera = nullptr) const;
  bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera = nullptr) const;

  // For layout.
  bool Stretches(Axis axis) const;
  // Whether the size follows the content: by a size fitter, or because the template gave none.
  bool FitsContent(Axis axis) const;
  // Sets a size without taking it for one that the game chose.
  void DriveSize(Axis axis, float size);
  // Puts the low edge at a place in the parent's space, and hangs the rect from the parent's top left.
  void DriveEdge(Axis axis, float lowEdge);

  void Describe(Fields& fields) override;

 private:
  struct Frame {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 sizeDelta{100, 100};
    std::array<bool, 2> unsized{true, true};
  };
  struct Authored;

  Vec2 PlacedPosition() const override;
  void Place(Vec2 localPosition) override;
  void OnAttached() override;
  void OnFieldsSet() override;
  void OnEnable() override;
  void OnParentChanged() override;

  Authored& Authoring();
  void ApplyAuthored(const Authored& values);
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void Changed();

  Frame frame;
  Rect announced;                      // the rect that the children know of
  std::unique_ptr<Authored> authored;  // only while a template is read
};

}  // namespace fern::platform
