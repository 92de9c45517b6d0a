#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tasks/task_model.h"

namespace fern {

class BaseTaskStatistical;
struct TaskProgress;

// A judge: whether an event fits a task's target, and by how much it moves it. Each call reads the task's row again.
class BaseTaskLogic {
 public:
  virtual ~BaseTaskLogic() = default;

  // Loads the row, then the judge's own rule. A task whose row is missing or unreadable is passed over.
  void JudgeTaskTargetType(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event);

  // The judge of an aim type; none for None.
  static std::shared_ptr<BaseTaskLogic> For(TaskAimType aim);

 protected:
  virtual void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) = 0;

  // The shared rules.
  bool JudgetaskCountingRange(int range) const;
  bool ClassificationJudgment(int eventId, TaskAimType aim, int currentLevel);
  bool JudgeTaskTargetID(std::string_view ids, int key, std::string_view targetLevel, int level) const;
  bool JudgeTaskTargetLevel(std::string_view targetLevel, int level) const;
  bool JudgeTaskLandStatus(int owned, int count, int infected, int serious);
  bool JudgeTaskTargetNum(int threshold, int count, int id) const;
  static bool JudgeIsAccord(int restriction, bool isAccord) { return isAccord || restriction == -1; }
  // Adds one, and tells the keeper.
  static void AddOne(BaseTaskStatistical& keeper, TaskModel& task);
  // Sets the progress, and tells the keeper the difference.
  static void SetOwned(BaseTaskStatistical& keeper, TaskModel& task, int owned);

  int temporaryNumber = 0;
  bool isOwnedChinaOrType = false;
  int targetNum = -1;
  int taskTargetType = -1;
  std::string taskTargetID = "-1";
  int landStatusRestriction = -1;
  std::string taskTargetLevel = "-1";
  int taskCountingRange = -1;
  int currentId = -1;
};

}  // namespace fern
