#include "outpost/outpost_task_statistical.h"

namespace fern {

// Without the feature there is no list, and so nothing to count.
void OutpostTaskStatistical::GetTaskData(int levelId) { BaseTaskStatistical::GetTaskData(levelId); }

void OutpostTaskStatistical::RefreshTaskProgrressCallback(TaskModel&, int) {}

}  // namespace fern
