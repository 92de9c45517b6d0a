#pragma once

#include "tasks/base_task_statistical.h"

namespace fern {

// Counts the daily tasks, while the daily store is open.
class DailyTaskStatistical : public BaseTaskStatistical {
 public:
  void GetTaskData(int levelId) override;
  void RefreshTaskProgrressCallback(TaskModel& task, int addNum) override;
  // Whether the daily tasks are open to this player.
  bool StoreIsOpen() const;
};

}  // namespace fern
