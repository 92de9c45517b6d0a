#pragma once

#include <string_view>

#include "tasks/base_task_statistical.h"

namespace fern {

class DailyTaskControl;

// Counts the daily tasks, while the daily store is open.
class DailyTaskStatistical : public BaseTaskStatistical {
 public:
  void GetTaskData(int levelId) override;
  void RefreshTaskProgrressCallback(TaskModel& task, int addNum) override;
  // Whether the daily tasks are open to this player.
  bool StoreIsOpen() const;
  void NotifyBI(std::string_view taskId);

 private:
  static DailyTaskControl* Store();
};

}  // namespace fern
