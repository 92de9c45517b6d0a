#pragma once

#include <string>
#include <string_view>

#include "base/routine.h"

namespace fern {

// A piece of start-up work that moves only when its owner steps it, once a frame.
class ITask {
 public:
  virtual ~ITask() = default;
  // The task must outlive its routine.
  virtual Routine Execude() = 0;
};

// A task that is run once and reports its progress and its failure.
class BaseTask : public Object, public ITask {
 public:
  explicit BaseTask(float total = 1) : totalProgress(total) {}

  Routine Execude() override;
  float normalProgress() const { return progress / totalProgress; }

  bool isDone = false;  // also after a failure
  bool isError = false;
  std::string error;
  float progress = 0;  // in the task's own units, up to the total
  float totalProgress;

 protected:
  virtual Routine OnExecude() = 0;
  // Marks the task as failed and logs why.
  void Fail(std::string_view reason);
};

}  // namespace fern
