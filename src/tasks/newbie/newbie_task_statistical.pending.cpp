/*
 * Gives the newbie counter bodies that bind no list and ignore progress.
 */
#include "tasks/newbie/newbie_task_statistical.h"

namespace fern {

void NewbieTaskStatistical::GetTaskData(int levelId) { BaseTaskStatistical::GetTaskData(levelId); }

void NewbieTaskStatistical::RefreshTaskProgrressCallback(TaskModel&, int) {}

}  // namespace fern
