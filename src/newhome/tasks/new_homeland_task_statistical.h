#pragma once

#include "tasks/base_task_statistical.h"

namespace fern {

// Counts the new homeland's tasks, in every map: marks a task complete when its target is reached and says so.
class NewHomelandTaskStatistical : public BaseTaskStatistical {
 public:
  void GetTaskData(int levelId) override;
  void RefreshTaskProgrressCallback(TaskModel& task, int addNum) override;
};

}  // namespace fern
