#pragma once

#include "tasks/base_task_statistical.h"

namespace fern {

// Counts the tasks of the activity level's chain.
class NewActivityTaskStatistical : public BaseTaskStatistical {
 public:
  void GetTaskData(int levelId) override;
  void RefreshTaskProgrressCallback(TaskModel& task, int addNum) override;
};

}  // namespace fern
