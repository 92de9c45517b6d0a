#pragma once

#include <string>
#include <string_view>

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

}  // namespace fern::platform
