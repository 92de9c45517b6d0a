#pragma once

#include <vector>

#include "assets/startup/base_task.h"

namespace fern {

// Runs tasks one after another. Its total is the sum of theirs.
class SquenceTaskGroup : public BaseTask {
 public:
  SquenceTaskGroup(bool stopAtError, std::vector<Ptr<BaseTask>> children);

 protected:
  Routine OnExecude() override;

 private:
  bool stopWhenError;
  std::vector<Ptr<BaseTask>> tasks;
};

// Runs tasks side by side, and reports their failures once all are done.
class ParallelTaskGroup : public BaseTask {
 public:
  explicit ParallelTaskGroup(std::vector<Ptr<BaseTask>> children);

 protected:
  Routine OnExecude() override;

 private:
  std::vector<Ptr<BaseTask>> tasks;
};

}  // namespace fern
