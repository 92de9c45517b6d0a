/*
 * Collects the nodes that need layout and works through them in FlushLayout, or lays out one node
 * at once in LayOutNow. Work starts at the outermost group round a node, because a change of size
 * inside can move everything in the groups above. From there LayOut goes down the tree, once for
 * widths and once for heights, setting a fitted size before the group places its children. Sizes
 * come from PreferredSize, which asks the content and then the LayoutElement.
 */
#include "platform/widgets/layout.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/widgets/insets.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {
namespace {

// The nodes at which layout has to start.
std::unordered_set<Ref<Node>> waiting;
// While this is set, RequestLayout drops requests and FlushLayout returns at once.
bool layingOut = false;

LayoutGroup* GroupOf(const Node& node) {
  LayoutGroup* group = node.PeekComponent<LayoutGroup>();
  return group && group->Enabled() ? group : nullptr;
}

bool InGroup(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent && GroupOf(*parent);
}

// Climbs only while the parent has an enabled group. An item in a column in a row leads to the
// row; a node whose parent has no group is its own start.
Node& OutermostGroupRound(Node& node) { return InGroup(node) ? OutermostGroupRound(*node.Parent()) : node; }

std::optional<float> ContentSize(const Node& node, Axis axis) {
  // A group answers for its node alone. Without one, the first enabled widget that has a size
  // wins, so the order of the components matters.
  if (const LayoutGroup* group = GroupOf(node)) return group->PreferredSize(axis);
  for (const Ptr<Component>& component : node.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.Get());
    if (!widget || !widget->Enabled()) continue;
    if (const std::optional<float> size = widget->PreferredSize(axis)) return size;
  }
  return std::nullopt;
}

void LayOut(Node& node, Axis axis, bool parentIsGroup) {
  RectLayout* rect = RectLayout::Of(node);
  // A size given by the parent's group must stand, so fitting is left out for it. A child that the
  // group passes over still fits its own content.
  const bool sizedByParent = parentIsGroup && LayoutGroup::Places(node);
  if (rect && !sizedByParent && rect->FitsContent(axis)) rect->DriveSize(axis, PreferredSize(*rect, axis));

  LayoutGroup* group = GroupOf(node);
  // Children are placed before the walk goes into them, since their own groups need the size that
  // they get here.
  if (group) group->Arrange(axis);
  for (const Ptr<Node>& child : node.Children()) {
    if (child->ActiveSelf()) LayOut(*child, axis, group != nullptr);
  }
}

// What layout changes below its starting node asks for no further layout.
void LayOutFrom(Node& node) {
  struct Scope {
    // The destructor puts back the earlier value, also when an exception leaves the pass, so a
    // pass nested in another does not let requests through too early.
    ~Scope() { layingOut = outer; }
    bool outer = std::exchange(layingOut, true);
  } scope;
  // Widths are done for the whole subtree first, because heights can hang on them: a grid may
  // count its columns, and so its rows, from its width.
  for (const Axis axis : {Axis::X, Axis::Y}) LayOut(node, axis, false);
}

bool CoveredBy(const Node& node, const std::unordered_set<Ref<Node>>& starts) {
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (starts.contains(above)) return true;
  }
  return false;
}

}  // namespace

void LayOutNow(Node& node) {
  Node& start = OutermostGroupRound(node);
  LayOutFrom(start);
  // An inactive node is passed over by its groups.
  if (&start != &node && !node.ActiveSelf()) LayOutFrom(node);
}

void FlushLayout() {
  if (waiting.empty() || layingOut) return;
  // The set is emptied before the work, so these starts are not laid out again in the next frame
  // unless something asks anew.
  const std::unordered_set<Ref<Node>> starts = std::exchange(waiting, {});
  for (const Ref<Node>& node : starts) {
    // The state may have changed since the request, so the node is tested and its outermost group
    // looked up again. A start below another start is left out, as the pass from above reaches it.
    if (node && node->ActiveInHierarchy() && !CoveredBy(*node, starts)) LayOutFrom(OutermostGroupRound(*node));
  }
}

void RequestLayout(Node& node) {
  if (layingOut || !node.ActiveInHierarchy()) return;
  const RectLayout* rect = RectLayout::Of(node);
  const bool fits = rect && (rect->FitsContent(Axis::X) || rect->FitsContent(Axis::Y));
  // Other nodes have no size or place that layout works out. Storing the outermost group lets many
  // changes in one list share a single entry.
  if (fits || GroupOf(node) || InGroup(node)) waiting.insert(&OutermostGroupRound(node));
}

float PreferredSize(const RectLayout& rect, Axis axis) {
  const bool stretches = rect.Stretches(axis);
  // A stretched rect takes its size from its parent, so that size says nothing about what it needs
  // and counts as 0 unless its content has one.
  float size = stretches ? 0 : Along(rect.Size(), axis);
  if (stretches || rect.FitsContent(axis)) size = ContentSize(rect.GetNode(), axis).value_or(size);
  const LayoutElement* element = rect.GetNode().PeekComponent<LayoutElement>();
  // The element has the last word: a fixed width of 120 with a minWidth of 150 gives 150.
  return element && element->Enabled() ? element->Adjust(axis, size) : size;
}

}  // namespace fern::platform
