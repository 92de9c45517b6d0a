#pragma once

#include "base/object.h"

namespace fern {

// The player's progress in the outposts.
class OutpostProxy : public Object {
 public:
  void Release();
};

}  // namespace fern
