#pragma once

#include "base/object.h"

namespace fern {

// The new homeland's chain of tasks.
class NewHomelandTaskControl : public Object {
 public:
  bool TaskIsArise(int taskId) const;
  // Whether the task is one of the chain's special ones, with its own completion screen.
  bool IsSpecialTask(int taskId) const;
  void OnNewHomeTaskComplete(int levelId, int taskId);
};

}  // namespace fern
