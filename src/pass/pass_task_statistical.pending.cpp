#include "pass/pass_task_statistical.h"

namespace fern {

// Without the feature there is no list, and so nothing to count.
void PassTaskStatistical::GetTaskData(int levelId) { BaseTaskStatistical::GetTaskData(levelId); }

void PassTaskStatistical::RefreshTaskProgrressCallback(TaskModel&, int) {}

}  // namespace fern
