#pragma once

#include <vector>

#include "base/object.h"

namespace fern {

// The design tasks of the home's decoration.
class RenovationTaskControl : public Object {
 public:
  // The tasks that are open and not yet done, in their order.
  std::vector<int> CurrentOnGoingTasks() const;
  // A design task can be completed now, with the clover at hand.
  bool JudgeCanCompleteTask() const;
};

}  // namespace fern
