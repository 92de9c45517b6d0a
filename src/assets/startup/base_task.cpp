/*
 * Marks a task as done when its work returns. An exception passes through and leaves isDone false.
 */
#include "assets/startup/base_task.h"

#include "platform/app/log.h"

namespace fern {

Routine BaseTask::Execude() {
  isDone = false;
  co_await OnExecude();
  isDone = true;
}

// This does not stop the task: the caller must co_return to end it, and a later failure replaces
// the text.
void BaseTask::Fail(std::string_view reason) {
  isError = true;
  error = reason;
  platform::Log::Error(reason);
}

}  // namespace fern
