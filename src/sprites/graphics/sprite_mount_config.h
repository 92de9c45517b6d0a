#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

// The named points of each sprite at which things are attached.
class SpriteMountConfig : public Object {
 public:
  // Reads the packed file; throws for a damaged one.
  void LoadData(std::string_view bytes);
};

}  // namespace fern
