/*
 * Decides what is drawn before what. A Sortable yields a key of layer rank, order and height, and
 * DrawPlace lines up such keys from the outermost enabled sorting group down to the thing itself.
 * Places are compared step by step, so whatever is inside a group stays together against
 * everything outside it.
 */
#include "platform/draw/sortable.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern::platform {

void Sortable::Describe(Fields& fields) {
  fields.Copied(sortingLayerId);
  fields.Setter("sortingLayer", {this, [this](const FieldSource& source) { SetSortingLayerName(source.Text()); }});
  fields("sortingOrder", sortingOrder);
}

void Sortable::Validate() const {
  if (!SortingLayers::IsDefined(SortingLayerName())) {
    throw ParseError(Format("unknown sorting layer \"{0}\"", SortingLayerName()));
  }
}

SortKey Sortable::GetSortKey() const {
  return {SortingLayers::RankOf(sortingLayerId), sortingOrder, GetNode().Position().y};
}

DrawPlace::DrawPlace(const Sortable& placed) {
  const bool group = dynamic_cast<const SortingGroup*>(&placed) != nullptr;
  // A group is left out here because the walk below starts at its own node and would add it twice.
  if (!group) steps.push_back({placed.GetSortKey(), placed.GetNode().InstanceId()});
  for (const Node* node = &placed.GetNode(); node; node = node->Parent().Get()) {
    const SortingGroup* around = node->PeekComponent<SortingGroup>();
    // The walk goes outwards, so each group found goes in front of those inside it.
    if (around && around->Enabled()) steps.insert(steps.begin(), {around->GetSortKey(), node->InstanceId()});
  }
}

DrawPlace::DrawPlace(const Node& unsorted) { steps.push_back({{0, 0, unsorted.Position().y}, unsorted.InstanceId()}); }

bool DrawPlace::DrawnBefore(const DrawPlace& other) const {
  return std::ranges::lexicographical_compare(steps, other.steps, [](const Step& a, const Step& b) {
    // Equal keys fall back on the node's id, so that ties always resolve the same way.
    return a.key == b.key ? a.nodeId < b.nodeId : a.key.DrawnBefore(b.key);
  });
}

}  // namespace fern::platform
