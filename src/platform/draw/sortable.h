#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/sorting_layers.h"
#include "platform/scene/component.h"

namespace fern::platform {

// A component with a place in the drawing order.
class Sortable : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() const override;

  const std::string& SortingLayerName() const { return SortingLayers::NameOf(sortingLayerId); }
  void SetSortingLayerName(std::string_view name) { sortingLayerId = SortingLayers::IdOf(name); }
  SortKey GetSortKey() const;

  int sortingLayerId = 0;
  int sortingOrder = 0;
};

// Makes everything beneath its node sort as one thing; within the group the usual order holds.
class SortingGroup : public Sortable {};

// Where a sortable thing comes in the drawing order: the place of each enabled group round it, from the outermost in,
// then its own. On a tie the older node is drawn first, so that the order never flickers.
class DrawPlace {
 public:
  explicit DrawPlace(const Sortable& placed);
  // What has no sortable of its own is drawn where its node stands, in the default layer.
  explicit DrawPlace(const Node& unsorted);

  bool DrawnBefore(const DrawPlace& other) const;

 private:
  struct Step {
    SortKey key;
    int nodeId = 0;
  };
  std::vector<Step> steps;
};

}  // namespace fern::platform
