#pragma once

#include "tasks/base_task_statistical.h"

namespace fern {

// Counts the tasks of the current outpost.
class OutpostTaskStatistical : public BaseTaskStatistical {
 public:
  void GetTaskData(int levelId) override;
  void RefreshTaskProgrressCallback(TaskModel& task, int addNum) override;
};

}  // namespace fern
