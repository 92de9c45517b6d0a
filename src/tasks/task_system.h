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
enum class OrderState;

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
  void OnTaskUsed(int spriteId);
  void OnTaskArticleCollected(int spriteId, bool isAccord);
  void OnTaskArticleBuilt(int spriteId, bool isAccord);
  void OnTaskTriggerClickDrop(int spriteId);
  void OnTaskMapEvent(int eventId);
  void OnTaskCellOwner(int cells);
  void OnTaskCellTreated(Cell cell, CellState before);
  void OnTaskBubbleClicked(int spriteId);
  void OnTaskKilledByTime(int spriteId);
  void OnTaskScoreAdded(int score);
  void OnTaskBeKilled(int spriteId, bool isAccord);
  void OnTaskComboReaction(int tableId, int comboTimes);
  void OnTaskClickOutput(int spriteId);
  void OnTaskInlay(int tableId);
  void OnTaskUnlockClouds(int groupId);
  void OnTaskFell(int spriteId);
  void OnTaskConsumeGoblin(int worker, int building);
  void OnTaskMiracleReap(int spriteId);
  void OnTaskBindingFB();
  void OnTaskUserWildcard(int tableId);
  void OnTaskLoginTotal(int days);
  void OnTaskNewHomeComplete(int levelId, int taskId);
  void OnTaskPhysicalDial();
  void OnTaskCompleteBuild(int spriteId);
  void OnTaskUseUpGoblin();
  void OnTaskArticleNormal(int spriteId, int tableId);
  void OnTaskActivityOrderComplete(int orderId);
  void OnTaskCompleteOrder(int orderId, OrderState state);
  void OnTaskCompleteLevel();
  void OnTaskBuyInShop();
  void OnTaskReceivedEpitaph();
  void OnTaskAllClear();
  void OnTaskGetCurrency(int amount, int64_t type);
  void OnTaskUseCurrency(int amount, int64_t type);
  void OnTaskPlayAd();
  void OnTaskClickFlogate();
  void OnTaskUseWorker();
  void OnTaskFeed(int tableId);
  // The currency type is cut to its low 32 bits.
  void CountCurrency(int aim, int amount, int64_t type);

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
