#pragma once

#include "base/object.h"

namespace fern {

// The saved tasks of each level.
class TaskControl : public Object {
 public:
  void ResetLevelTask(int levelId);
};

}  // namespace fern
