#pragma once

#include <vector>

#include "platform/widgets/insets.h"
#include "platform/widgets/widget.h"

namespace fern::platform {

// Places its active children that have rects.
class LayoutGroup : public Widget {
 public:
  // Whether a group places this child.
  static bool Places(const Node& child);

  const Insets& Padding() const { return padding; }

  // Widths are settled before heights.
  virtual void Arrange(Axis axis) = 0;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnChildrenChanged() override;

  std::vector<RectLayout*> Members() const;
  // The size inside the padding.
  float Room(Axis axis) const;
  // How far from the padding's left or top edge something of this size begins.
  float AlignedOffset(Axis axis, float size) const;
  void PlaceMember(RectLayout& member, Axis axis, float offset, float size) const;

 private:
  Insets padding;
  Alignment align;
};

// Lines its children up along one axis.
class LineGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing; }
  void SetSpacing(float value);

  std::optional<float> PreferredSize(Axis axis) const override;
  void Arrange(Axis axis) override;
  void Describe(Fields& fields) override;

 protected:
  explicit LineGroup(Axis lineAxis) : direction(lineAxis) {}

 private:
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);
  float GrowOf(const RectLayout& member) const;

  Axis direction;
  float spacing = 0;
  bool stretchChildren = false;
  bool reverse = false;
};

// Left to right.
class Row : public LineGroup {
 public:
  Row() : LineGroup(Axis::X) {}
};

// Top to bottom.
class Column : public LineGroup {
 public:
  Column() : LineGroup(Axis::Y) {}
};

// Cells of one size, filled row by row; or column by column when the number of rows is fixed.
class GridGroup : public LayoutGroup {
 public:
  Vec2 CellSize() const { return cellSize; }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 value);
  // With 0, as many as fit.
  int Columns() const { return columns; }
  void SetColumns(int value);

  std::optional<float> PreferredSize(Axis axis) const override;
  void Arrange(Axis axis) override;
  void Describe(Fields& fields) override;

 private:
  Cell Shape(int memberCount) const;
  float Extent(Axis axis, int memberCount) const;

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;
  int rows = 0;
};

}  // namespace fern::platform
