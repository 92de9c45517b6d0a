/*
 * Answers two task queries with constants, whatever the stored task data holds.
 */
#include "homeland/renovation/renovation_task_control.h"

namespace fern {

std::vector<int> RenovationTaskControl::CurrentOnGoingTasks() const { return {}; }

bool RenovationTaskControl::JudgeCanCompleteTask() const { return false; }

}  // namespace fern
