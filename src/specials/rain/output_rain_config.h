#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

// The paths along which rain clouds drop their goods.
class OutputRainConfig : public Object {
 public:
  // Reads the packed file; throws for a damaged one.
  void LoadData(std::string_view bytes);
};

}  // namespace fern
