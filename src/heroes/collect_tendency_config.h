#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

// What each hero likes to collect.
class CollectTendencyConfig : public Object {
 public:
  // Reads the packed file; throws for a damaged one.
  void LoadData(std::string_view bytes);
};

}  // namespace fern
