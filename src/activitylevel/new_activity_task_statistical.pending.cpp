#include "activitylevel/new_activity_task_statistical.h"

namespace fern {

// Without the feature there is no list, and so nothing to count.
void NewActivityTaskStatistical::GetTaskData(int levelId) { BaseTaskStatistical::GetTaskData(levelId); }

void NewActivityTaskStatistical::RefreshTaskProgrressCallback(TaskModel&, int) {}

}  // namespace fern
