/*
 * Places the children of a node in a line or a grid, one axis at a time. The base class chooses
 * the members, measures the room inside the padding and turns offsets from the left or top into
 * edges of rects. LineGroup and GridGroup work out sizes and offsets and pass them to PlaceMember.
 * PreferredSize goes the other way and tells layout how much room the members would like, so both
 * directions must count spacing and padding alike.
 */
#include "platform/widgets/layout_group.h"

#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {
namespace {

const LayoutElement* ElementOf(const Node& node) {
  const LayoutElement* element = node.PeekComponent<LayoutElement>();
  return element && element->Enabled() ? element : nullptr;
}

// A size within the limits that the member sets itself.
float Limited(const RectLayout& member, Axis axis, float size) {
  const LayoutElement* element = ElementOf(member.GetNode());
  return element ? element->Adjust(axis, size) : size;
}

}  // namespace

// Layout asks this too, to decide whether a child may fit its own content, so both have to go by
// the same answer.
bool LayoutGroup::Places(const Node& child) {
  if (!child.ActiveSelf() || !RectLayout::Of(child)) return false;
  const LayoutElement* element = ElementOf(child);
  return !element || !element->IgnoresLayout();
}

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
}

void LayoutGroup::OnEnable() { RequestLayout(GetNode()); }
void LayoutGroup::OnChildrenChanged() { RequestLayout(GetNode()); }

// Built afresh on each call, in child order, so callers may reorder their list without touching
// the children.
std::vector<RectLayout*> LayoutGroup::Members() const {
  std::vector<RectLayout*> members;
  for (const Ptr<Node>& child : GetNode().Children()) {
    if (Places(*child)) members.push_back(RectLayout::Of(*child));
  }
  return members;
}

float LayoutGroup::Room(Axis axis) const { return Along(GetRect().Size(), axis) - padding.Both(axis); }

float LayoutGroup::AlignedOffset(Axis axis, float size) const {
  // Offsets on y count from the top while the fraction counts from the bottom, hence the flip.
  // With room 100 and size 40, top gives 0 and bottom 60. Something too large gets a negative
  // offset: size 140 in the centre begins at -20.
  return (Room(axis) - size) * (axis == Axis::X ? align.fraction.x : 1 - align.fraction.y);
}

void LayoutGroup::PlaceMember(RectLayout& member, Axis axis, float offset, float size) const {
  const Rect rect = GetRect().LocalRect();
  member.DriveSize(axis, size);
  // DriveEdge gets the low edge, which on y is the bottom one. With the top at 100, padding 10,
  // offset 20 and size 30, it lies at 40.
  member.DriveEdge(axis, axis == Axis::X ? rect.x + padding.left + offset : rect.Max().y - padding.top - offset - size);
}

void LineGroup::SetSpacing(float value) {
  spacing = value;
  RequestLayout(GetNode());
}

std::optional<float> LineGroup::PreferredSize(Axis axis) const {
  const std::vector<RectLayout*> members = Members();
  // Sizes add up along the line, and across it the largest counts. The lower bound of 0 keeps an
  // empty group from taking off a gap.
  float total = axis == direction ? spacing * std::max(Count(members) - 1, 0) : 0;
  for (const RectLayout* member : members) {
    const float size = platform::PreferredSize(*member, axis);
    total = axis == direction ? total + size : std::max(total, size);
  }
  return total + Padding().Both(axis);
}

void LineGroup::Arrange(Axis axis) { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LineGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", spacing);
  fields("stretchChildren", stretchChildren);
  fields("reverse", reverse);
}

void LineGroup::ArrangeAlong() {
  std::vector<RectLayout*> members = Members();
  if (reverse) std::ranges::reverse(members);

  std::vector<float> sizes;
  float used = spacing * (Count(members) - 1);
  float totalGrow = 0;
  for (const RectLayout* member : members) {
    totalGrow += GrowOf(*member);
    // Growing members enter with size 0 for now and get their share below. With room 400, spacing
    // 10, one member of 80 and two that grow by 1 and 2, used is 100, and the spare 300 splits
    // into 100 and 200.
    used += sizes.emplace_back(GrowOf(*member) > 0 ? 0 : platform::PreferredSize(*member, direction));
  }
  // Fixed before the shares are dealt, so that no share depends on those before it. When the
  // members need more than the room, growing ones start from 0.
  const float spare = std::max(Room(direction) - used, 0.0f);
  for (size_t i = 0; i < members.size(); ++i) {
    const float grow = GrowOf(*members[i]);
    // A limit may make a share smaller or larger. The difference is not dealt out again, but it
    // goes into used.
    if (grow > 0) used += sizes[i] = Limited(*members[i], direction, spare * grow / totalGrow);
  }

  // This needs the final total, so it comes after the shares. Room that a limit left over shows up
  // here as alignment.
  float offset = AlignedOffset(direction, used);
  for (size_t i = 0; i < members.size(); ++i) {
    PlaceMember(*members[i], direction, offset, sizes[i]);
    offset += sizes[i] + spacing;
  }
}

void LineGroup::ArrangeAcross(Axis axis) {
  for (RectLayout* member : Members()) {
    // A member that fills still keeps its own limits; the others take their preferred size and are
    // aligned one by one.
    const bool fills = stretchChildren || member->Stretches(axis);
    const float size = fills ? Limited(*member, axis, Room(axis)) : platform::PreferredSize(*member, axis);
    PlaceMember(*member, axis, AlignedOffset(axis, size), size);
  }
}

float LineGroup::GrowOf(const RectLayout& member) const {
  const LayoutElement* element = ElementOf(member.GetNode());
  // A grow of 0 does not stop a stretched member from growing; it then counts as 1.
  if (element && element->Grow() > 0) return element->Grow();
  return member.Stretches(direction) ? 1 : 0;
}

void GridGroup::SetSpacing(Vec2 value) {
  spacing = value;
  RequestLayout(GetNode());
}

void GridGroup::SetColumns(int value) {
  if (columns == value) return;
  columns = value;
  RequestLayout(GetNode());
}

std::optional<float> GridGroup::PreferredSize(Axis axis) const {
  return Extent(axis, Count(Members())) + Padding().Both(axis);
}

void GridGroup::Arrange(Axis axis) {
  const std::vector<RectLayout*> members = Members();
  const Cell shape = Shape(Count(members));
  // The block of cells is aligned as a whole, so a last line that is not full begins where the
  // others do.
  const float start = AlignedOffset(axis, Extent(axis, Count(members)));
  for (int i = 0; i < Count(members); ++i) {
    // With fixed rows the index runs down a column first: for 2 rows, member 3 sits in column 1,
    // row 1. Otherwise it runs along a row: for 3 columns, member 4 sits there. Without members
    // the shape is 0 by 0, but the loop does not run.
    const Vec2 cell = rows > 0 ? Cell(i / shape.y, i % shape.y) : Cell(i % shape.x, i / shape.x);
    PlaceMember(*members[i], axis, start + Along(cell * (cellSize + spacing), axis), Along(cellSize, axis));
  }
}

void GridGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("columns", columns);
  fields("rows", rows);
}

// The columns and rows that are in use.
Cell GridGroup::Shape(int memberCount) const {
  // Without this, the clamp below would get an upper bound under its lower one.
  if (memberCount == 0) return {0, 0};
  // Division rounded up: 7 members in lines of 3 need (7 + 2) / 3 = 3 lines.
  const auto lines = [memberCount](int length) { return (memberCount + length - 1) / length; };
  if (rows > 0) return {lines(rows), std::min(rows, memberCount)};

  constexpr float kSlack = 0.01f;
  int across = columns;
  if (across <= 0) {
    // The last column has no gap after it, so one gap is added to the room. Room 320 with cells of
    // 100 and gaps of 10 gives 330.01 / 110, so 3 columns. The slack keeps a rounding error just
    // under 320 from costing a column.
    const float room = Room(Axis::X) + spacing.x + kSlack;
    // A width that fits its content cannot also decide the number of columns, so all members go
    // into one row.
    across = GetRect().FitsContent(Axis::X) ? memberCount : FloorToInt(room / (cellSize.x + spacing.x));
  }
  // At least 1, so that lines does not divide by zero, and at most the member count, so that empty
  // columns do not shift the alignment.
  across = Clamp(across, 1, memberCount);
  return {across, lines(across)};
}

float GridGroup::Extent(Axis axis, int memberCount) const {
  // Each cell counts with a gap and one gap comes off again: 3 cells of 100 with gaps of 10 make
  // 320. An empty grid would come out negative, hence the 0.
  return std::max(Along(Vec2(Shape(memberCount)) * (cellSize + spacing) - spacing, axis), 0.0f);
}

}  // namespace fern::platform
