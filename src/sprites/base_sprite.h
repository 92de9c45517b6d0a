#pragma once

#include "base/object.h"

namespace fern {

// The base of everything that stands on a map.
class BaseSprite : public Object {
 public:
  // The row of its table.
  int TableId() const;
};

}  // namespace fern
