#pragma once

#include <vector>

#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"

namespace fern {

// For developers: every row of a drop, and of each drop that a level puts in its place, once, with no chance, store
// or exclusion applied.
class DropAllTest {
 public:
  std::vector<DropEntityData> Drop(const DropInputDropData& input) const;
};

}  // namespace fern
