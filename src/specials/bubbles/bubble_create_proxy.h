#pragma once

#include "base/object.h"

namespace fern {

// Keeps the number of bubbles on the map under a limit.
class BubbleCreateProxy : public Object {
 public:
  bool EnableCreate() const;
};

}  // namespace fern
