#pragma once

#include <memory>
#include <string>

#include "base/ordered_map.h"
#include "tasks/task_model.h"

namespace fern {

class BaseTaskLogic;
class BaseTaskStatistical;
class SceneManager;
class Player;
enum class CellState;

// One game event as the tasks count it.
struct TaskProgress {
  TaskAimType taskAimType = TaskAimType::None;
  int id = -1;            // the table, group, order or currency id that it happened to; -1 for none
  bool isAccord = false;  // the player's own doing
  int count = 1;          // how many, or the new total for the aims that recount
  int infectedCount = -1;
  int seriousCount = -1;
  int preState = 4;  // a cured cell's state before (CellState); Null otherwise
};

// The judges of one keeper, one for each aim type.
class TaskLogicJudgeManager {
 public:
  TaskLogicJudgeManager();
  ~TaskLogicJudgeManager();

  void JudgeAimType(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event);

 private:
  OrderedMap<TaskAimType, std::shared_ptr<BaseTaskLogic>> dic_Logics;
};

// What every kind of task keeper shares: it holds the kind's current list, owned by the kind's store, and hands each
// event to the judge of each task that may take it.
class BaseTaskStatistical : public Object {
 public:
  virtual void Init();
  virtual void GetTaskData(int levelId) { m_levelId = levelId; }
  virtual void SetSceneManager(const Ptr<SceneManager>&) {}
  void RefreshTaskProgrress(const TaskProgress& event);
  // Called once for each task that a judge took the event for, after its progress changed by `addNum` (which may be 0
  // or below).
  virtual void RefreshTaskProgrressCallback(TaskModel&, int /*addNum*/) {}

  static bool JudgeTaskPerformance(int owned, int target) { return target == -1 || owned >= target; }
  int GetTaskIndex(const TaskModel& task) const;

  // The list, while the record that holds it lives.
  TaskList* CurrentTasks() const { return listOwner ? currentTasks : nullptr; }
  void BindTasks(TaskList* list, const Object* owner);
  Ptr<Player> GetPlayer() const;

 protected:
  int m_levelId = 0;

 private:
  TaskList* currentTasks = nullptr;
  Ref<Object> listOwner;
  std::unique_ptr<TaskLogicJudgeManager> logicJudge;
};

}  // namespace fern
