#pragma once

#include "tasks/base_task_statistical.h"

namespace fern {

// Counts the newbie chain's tasks of the stages reached.
class NewbieTaskStatistical : public BaseTaskStatistical {
 public:
  void GetTaskData(int levelId) override;
  void RefreshTaskProgrressCallback(TaskModel& task, int addNum) override;
};

}  // namespace fern
