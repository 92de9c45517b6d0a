#pragma once

#include "base/object.h"

namespace fern {

// The new homeland's chain of tasks.
class NewHomelandTaskControl : public Object {
 public:
  bool TaskIsArise(int taskId) const;
};

}  // namespace fern
