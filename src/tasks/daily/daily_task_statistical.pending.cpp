/*
 * Gives the daily counter bodies that bind no list, ignore progress and report the store closed.
 */
#include "tasks/daily/daily_task_statistical.h"

namespace fern {

void DailyTaskStatistical::GetTaskData(int levelId) { BaseTaskStatistical::GetTaskData(levelId); }

void DailyTaskStatistical::RefreshTaskProgrressCallback(TaskModel&, int) {}

bool DailyTaskStatistical::StoreIsOpen() const { return false; }

}  // namespace fern
