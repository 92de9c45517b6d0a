#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

// The kind of a task, which picks its table.
enum class TaskType {
  None = 0,
  HomelandTask = 1,
  LevelTask = 2,
  ActivityTask = 3,
  OutpostTask = 4,
  DailyTask = 5,
  PassTask = 6,
  NewHomeTask = 7,
  RenovationTask = 8,
  NewBieTask = 9,
  NewActivityTask = 10,
};

// Where a task stands. Only Initiated and OnGoning tasks hear events.
enum class TaskStuta {
  Initiated = 0,
  OnGoning = 1,
  Completed = 2,  // target reached, award not yet received
  Received = 3,
  Wait = 4,     // not started yet
  OutDate = 5,  // expired
};

// The game event that advances a task.
enum class TaskAimType {
  None = 0,
  Added = 1,
  Merged = 2,
  ArticleOwned = 3,
  Used = 4,
  Collected = 5,
  Built = 6,
  ClickDrop = 7,
  MapEvent = 10,
  CellOwned = 11,
  CellTreated = 12,
  BubbleClicked = 13,
  KilledByTime = 14,
  ScoreAdded = 15,
  BeKilled = 17,
  ComboReaction = 18,
  ClickOutput = 19,
  Inlay = 20,
  CompleteOrder = 21,
  Fell = 22,
  ConsumeGoblin = 23,
  UnlockClouds = 24,
  MiracleReap = 25,
  BindingFB = 26,
  UserWildcard = 27,
  LoginTotalDays = 28,
  CompleteNewHomeTask = 29,
  PhysicalDial = 30,
  CompleteBuild = 31,
  UseUpGoblin = 32,
  ArticleToNormal = 33,
  ActivityCompleteOrder = 34,
  CompleteLevel = 10001,
  BuyInShop = 10002,
  ReceiveEpitape = 10003,
  AllClearDailyTask = 10004,
  GetCurrency = 10005,
  UseCurrency = 10006,
  PlayAdTimes = 10007,
  ClickFlotage = 10008,
  UseWorker = 10009,
  Feed = 10010,
};

// What the ids of a task row's "TaskAimPara3" name.
enum class TaskTargetType {
  None = -1,
  ProPertyID = 1,
  ProPertyChainID = 2,
  ProPertyType = 3,
  GragonID = 4,
  GragonChainID = 5,
  GragonType = 6,
  MapEventID = 7,
  BubbleID = 8,
  CloudsID = 9,
  CurrencyId = 999,
};

// On which ground an event counts: death land is infected, super death land is Serious, heal land is the rest.
enum class TaskLandStatus {
  None = -1,
  HealLand = 1,
  DeathLand = 2,
  SuperDeathLand = 3,
  HealLandAndDeathLand = 4,
  HealLandAndSuperDeathLand = 5,
  DeathLandAndSuperDeathLand = 6,
};

// One task of any kind. Its kind and aim are not saved: the store that holds it derives them from its table again.
class TaskModel : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  // Whether the slot holds a task at all.
  bool HasTask() const { return !taskId.empty() && taskId != "-1"; }
  // The id as a number; -1 for an empty slot or one that is not a number.
  int TaskIdNumber() const;
  // Whether events still move it.
  bool IsJudged() const { return taskStuta == TaskStuta::Initiated || taskStuta == TaskStuta::OnGoning; }

  std::string taskId;
  TaskAimType taskAimType = TaskAimType::None;
  TaskType taskType = TaskType::None;
  TaskStuta taskStuta = TaskStuta::Initiated;
  bool IsPlayed = false;  // the new-task sound has played
  int taskOwnedNum = 0;
  bool IsPlayedCompletedSound = false;
  int PlayAdTimes = 0;
  int64_t EndTimeStamp = 0;
};

using TaskList = StorageList<Ptr<TaskModel>>;

// One line of a reward popup. An id or a count of -1 is an empty line that gives nothing.
struct RewardData {
  int rewardId = 0;
  int rewardNum = 0;
  int tolevelId = 9998;  // the map that receives an item

  bool Gives() const { return rewardId != -1 && rewardNum != -1; }
};

// Orders tasks for the outpost views: 1 when the first is completed, whatever the second. That is no strict weak
// order, so lists are put in order with CompletedFirst, never with a sort.
struct TaskModelComparer {
  static int Compare(const TaskModel& first, const TaskModel& second);
};
// Completed tasks to the front, the others after them, each in the order they had.
void CompletedFirst(std::vector<Ptr<TaskModel>>& tasks);

// The table of a task kind.
std::string_view TaskTableName(TaskType type);
// The aim that a "TaskAim" cell stands for: 8 is Added, 9 and 16 Merged, every other number itself.
TaskAimType TaskAimFromTable(int aim);
// The aim of a row of a task table; None for "-1", an empty id or a cell that is not a number.
TaskAimType TaskAimOfRow(std::string_view table, std::string_view taskId);

}  // namespace fern
