#pragma once

#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "core/change_user.h"

namespace fern {

class DailyTaskStatistical;
class LevelTaskStatistical;
class NewActivityTaskStatistical;
class NewHomelandTaskStatistical;
class NewbieTaskStatistical;
class OutpostTaskStatistical;
class PassTaskStatistical;
class SceneManager;

struct TaskProgress;
enum class CellState;

// Turns what happens in the game into the progress of tasks: each event goes, in a fixed order, to the keeper of each
// kind of task. Made once for each signed-in account.
class TaskSystem : public Object, public IServiceHandler {
 public:
  TaskSystem();
  ~TaskSystem() override;

  // The open map, whose events the tasks count.
  void SetSceneManager(const Ptr<SceneManager>& scene);
  // Each keeper takes up its current list for the level; -1 outside a map.
  void SetTaskData(int levelId);
  void StartTaskLogic() { isPause = false; }
  void PauseTask() { isPause = true; }

  void RefreshTaskProgrress(const TaskProgress& event);

  void ChangeUser() override;
  void Release();

  const Ptr<DailyTaskStatistical>& DailyKeeper() const { return dailyTaskStatistical; }

 private:
  void Init();
  void Count(int aim, int id, int count = 1, bool isAccord = false);
  void CountSprite(int aim, int spriteId, bool isAccord = false);

  // The handlers, one for each message.
  void OnTaskAdded(int spriteId);
  void OnTaskMerged(int tableId, int count, int infected, int serious);
  void OnTaskOwnerSpriteNum(int spriteId, int count);
  void OnTaskCellTreated(Cell cell, CellState before);
  void OnTaskFell(int spriteId);
  void OnTaskConsumeGoblin(int worker, int building);
  void OnTaskNewHomeComplete(int levelId, int taskId);
  void OnTaskCurrency(int aim, int amount, int64_t type);

  bool isPause = false;
  Ptr<LevelTaskStatistical> levelTaskStatistical;
  Ptr<OutpostTaskStatistical> outpostTaskStatistical;
  Ptr<DailyTaskStatistical> dailyTaskStatistical;
  Ptr<PassTaskStatistical> passTaskStatistical;
  Ptr<NewHomelandTaskStatistical> newHomeTaskStatistical;
  Ptr<NewbieTaskStatistical> newbieTaskStatistical;
  Ptr<NewActivityTaskStatistical> newActivityTaskStatistical;
  Subscriptions subscriptions;
};

}  // namespace fern
