#pragma once

#include "tasks/base_task_statistical.h"

namespace fern {

// Counts the season pass's daily and weekly tasks while a season runs.
class PassTaskStatistical : public BaseTaskStatistical {
 public:
  void GetTaskData(int levelId) override;
  void RefreshTaskProgrressCallback(TaskModel& task, int addNum) override;
};

}  // namespace fern
