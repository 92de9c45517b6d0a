/*
 * Decides whether a game event moves a task forward, and by how much. For picks a judge by aim
 * type; JudgeTaskTargetType copies the task's table row into the judge's fields and then runs its
 * Judge. That applies the filters its aim needs, writes taskOwnedNum and reports the change to the
 * keeper. The fields are overwritten for each task, so the filters mean something only within that
 * call. ClassificationJudgment also leaves currentId for the level check and temporaryNumber for
 * owned totals, so it has to run before either is read.
 */
#include "tasks/task_logic.h"

#include "base/parse.h"
#include "base/text.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/util/game_utils.h"
#include "map/cell_state.h"
#include "persistence/save_soon.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tasks/base_task_statistical.h"

namespace fern {

namespace {

// Keeps an unreadable cell distinct from a real -1, which the rules below take as "no limit".
std::optional<int> CellInt(const TableRow& row, std::string_view column) { return TryParseInt(row.Get(column)); }

int StateOf() { return GameControl::GetCurrentStateId(); }

// Can be null; the owned totals below then count as 0.
SpriteStatisticsProxy* Statistics() { return GameServer::GetInstance().spriteStatisticsProxy.Get(); }

// Added, used, tapped and the other one-at-a-time events of a sprite or a thing by id.
class TaskAddedLogic : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) override {
    if (!JudgetaskCountingRange(taskCountingRange)) return;
    const bool fits = ClassificationJudgment(event.id, task.taskAimType, -1);
    // The -1 test is needed because ClassificationJudgment accepts any id when the row has no
    // target type. The event's count is only held against the threshold: however large it is,
    // progress grows by one.
    if (event.id != -1 && fits && JudgeTaskTargetNum(targetNum, event.count, event.id)) AddOne(keeper, task);
  }
};

// Without a land restriction a fitting merge adds one. With a restriction, progress grows by the
// number of cells of the wanted kinds, and targetNum is not consulted.
class TaskMergeLogic : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) override {
    if (!JudgetaskCountingRange(taskCountingRange)) return;
    if (!ClassificationJudgment(event.id, TaskAimType::None, -1)) return;
    if (JudgeTaskLandStatus(task.taskOwnedNum, event.count, event.infectedCount, event.seriousCount)) {
      if (event.id != -1 && JudgeTaskTargetNum(targetNum, event.count, event.id)) AddOne(keeper, task);
      return;
    }
    // JudgeTaskLandStatus also returns false for a value it has no case for, and then
    // temporaryNumber still holds an older result that must not become the progress.
    if (landStatusRestriction < 1 || landStatusRestriction > 6) return;
    if (event.infectedCount == 0 && event.seriousCount == 0) return;
    // temporaryNumber already includes the earlier progress, so it is set, not added.
    SetOwned(keeper, task, temporaryNumber);
  }
};

// Progress here is a current total, not a sum of events, so it can fall as well as rise. For chain
// and type targets the total comes from the statistics, since the event's count is used only for
// targets matched in other ways.
class TaskArticleOwnedLogic : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) override {
    if (!ClassificationJudgment(event.id, TaskAimType::ArticleOwned, -1)) return;
    const int owned = isOwnedChinaOrType ? temporaryNumber : event.count;
    isOwnedChinaOrType = false;
    SetOwned(keeper, task, owned);
  }
};

// Collected, built and killed: "TaskAimPara5" says whether only the player's own doing counts.
class TaskCreatureBehavior : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) override {
    if (!JudgeIsAccord(landStatusRestriction, event.isAccord)) return;
    const bool fits = ClassificationJudgment(event.id, TaskAimType::None, -1);
    if (event.id != -1 && fits && JudgeTaskTargetNum(targetNum, event.count, event.id)) AddOne(keeper, task);
  }
};

// The count is the new total: healthy cells, or login days.
class TaskCellOwnedLogic : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) override {
    SetOwned(keeper, task, event.count);
  }
};

// Picks events by the state the cell had before treatment. A restriction naming both kinds takes
// the event without looking at that state.
class TaskCellTreatedLogic : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) override {
    const auto before = static_cast<CellState>(event.preState);
    const auto land = static_cast<TaskLandStatus>(landStatusRestriction);
    const bool counts = (land == TaskLandStatus::DeathLand && before == CellState::Infected) ||
                        (land == TaskLandStatus::SuperDeathLand && before == CellState::Serious) ||
                        land == TaskLandStatus::DeathLandAndSuperDeathLand;
    if (!counts) return;
    task.taskOwnedNum += event.count;
    keeper.RefreshTaskProgrressCallback(task, event.count);
  }
};

// The length of the combo is a bar to reach, not an amount: with targetNum 5, a combo of 7 adds 1
// and a combo of 4 adds nothing.
class TaskComboReactionLogic : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) override {
    if (event.count >= targetNum) AddOne(keeper, task);
  }
};

// Adds the count, whatever it was for.
class TaskScoreAddedLogic : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) override {
    if (!JudgetaskCountingRange(taskCountingRange)) return;
    task.taskOwnedNum += event.count;
    keeper.RefreshTaskProgrressCallback(task, event.count);
  }
};

// Adds the whole amount, provided the event's id passes the row's target list.
class TaskGetOrSpendCurrencyLogic : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) override {
    if (!JudgetaskCountingRange(taskCountingRange)) return;
    if (!ClassificationJudgment(event.id, TaskAimType::None, -1)) return;
    task.taskOwnedNum += event.count;
    keeper.RefreshTaskProgrressCallback(task, event.count);
  }
};

// Counts the other daily tasks that are done, and is done when none is left to do.
class TaskDailyAllClearLogic : public BaseTaskLogic {
  void Judge(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress&) override {
    const TaskList* tasks = keeper.CurrentTasks();
    if (!tasks) return;
    int done = 0;
    bool open = false;
    for (const Ptr<TaskModel>& other : *tasks) {
      // The all-clear task must skip itself, or its own unfinished state would keep it open for
      // good.
      if (!other || !other->HasTask() || other->taskAimType == TaskAimType::AllClearDailyTask) continue;
      if (other->IsJudged()) {
        open = true;
      } else if (other->taskStuta == TaskStuta::Completed || other->taskStuta == TaskStuta::Received) {
        ++done;
      }
    }
    task.taskOwnedNum = done;
    // Set before the keeper is told, so that it sees the final state. With no other task in the
    // list nothing is open, and the task completes with a progress of 0.
    if (!open) task.taskStuta = TaskStuta::Completed;
    keeper.RefreshTaskProgrressCallback(task, 0);
  }
};

}  // namespace

// All four number cells must parse before any field is written, so a bad row ends here without
// running Judge.
void BaseTaskLogic::JudgeTaskTargetType(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) {
  const TableRow row(TaskTableName(task.taskType), task.taskId);
  if (!row) return;
  const std::optional<int> threshold = CellInt(row, "TaskAimPara1");
  const std::optional<int> target = CellInt(row, "TaskAimPara2");
  const std::optional<int> land = CellInt(row, "TaskAimPara5");
  const std::optional<int> range = CellInt(row, "CountingRange");
  if (!threshold || !target || !land || !range) return;
  targetNum = *threshold;
  taskTargetType = *target;
  landStatusRestriction = *land;
  taskCountingRange = *range;
  taskTargetID = row.Get("TaskAimPara3").value_or("-1");
  taskTargetLevel = row.Get("TaskAimPara6").value_or("-1");
  // An empty cell has to become "-1", the only text the target checks read as "no limit"; an empty
  // list would match no id.
  if (taskTargetID.empty()) taskTargetID = "-1";
  if (taskTargetLevel.empty()) taskTargetLevel = "-1";
  // Remembered before Judge, because the keeper's callback gets the task by reference and may
  // change it too.
  const int owned = task.taskOwnedNum;
  const TaskStuta state = task.taskStuta;
  Judge(keeper, task, event);
  // A count that moved is written with the play that moved it.
  if (task.taskOwnedNum != owned || task.taskStuta != state) SaveAfterPlay();
}

// Ties counting to the current game state. Both -1 and 1 count everywhere, while a range not
// listed here counts nowhere. Only judges that call this obey the column.
bool BaseTaskLogic::JudgetaskCountingRange(int range) const {
  switch (range) {
    case -1:
    case 1: return true;
    case 2: return StateOf() == 3;
    case 3: return StateOf() == 4 || StateOf() == 7;
    case 4: return StateOf() == 13;
    case 5: return StateOf() == 9;
    case 6: return StateOf() == 17;
    default: return false;
  }
}

// Translates the event's id into the kind of key the row lists, then checks key and level. For a
// chain target "12&15", an article whose merge row has ChainGroupID 15 passes on the second entry.
// Ids lacking a needed table row are refused. In the default case the id itself is the key, and
// the level stays as passed in.
bool BaseTaskLogic::ClassificationJudgment(int eventId, TaskAimType aim, int currentLevel) {
  isOwnedChinaOrType = false;
  currentId = eventId;
  int key = eventId;
  int level = currentLevel;
  SpriteStatisticsProxy* statistics = Statistics();
  switch (static_cast<TaskTargetType>(taskTargetType)) {
    case TaskTargetType::None: return true;
    case TaskTargetType::ProPertyChainID: {
      const TableRow article("table_article", eventId);
      const TableRow merge("table_merge", eventId);
      if (!article || !merge) return false;
      level = article.Int("ArticleLevel", 0);
      key = merge.Int("ChainGroupID", -1);
      if (key == -1) return false;
      if (aim == TaskAimType::ArticleOwned) {
        isOwnedChinaOrType = true;
        // Taken before the target list is checked, so the number is to be used only when this
        // method returns true.
        temporaryNumber = statistics ? statistics->GetChainTotalCount(key) : 0;
      }
      break;
    }
    case TaskTargetType::ProPertyType: {
      const TableRow article("table_article", eventId);
      if (!article) return false;
      level = article.Int("ArticleLevel", 0);
      key = article.Int("ArticleType", -1);
      if (key == -1) return false;
      if (aim == TaskAimType::ArticleOwned) {
        isOwnedChinaOrType = true;
        temporaryNumber = statistics ? statistics->GetArticleTypeCount(key) : 0;
      }
      break;
    }
    case TaskTargetType::GragonChainID: {
      const TableRow creature("table_creature", eventId);
      const TableRow merge("table_merge", eventId);
      if (!creature || !merge) return false;
      level = creature.Int("CreatureLevel", 0);
      key = merge.Int("ChainGroupID", -1);
      if (key == -1) return false;
      break;
    }
    case TaskTargetType::GragonType: {
      const TableRow creature("table_creature", eventId);
      if (!creature) return false;
      level = creature.Int("CreatureLevel", 0);
      key = creature.Int("CreatureType", -1);
      break;
    }
    default: break;
  }
  return JudgeTaskTargetID(taskTargetID, key, taskTargetLevel, level);
}

// The list is separated by '&', and the first matching entry decides. An entry that is not a
// number equals no key. With "-1" the level is not checked either.
bool BaseTaskLogic::JudgeTaskTargetID(std::string_view ids, int key, std::string_view targetLevel, int level) const {
  if (ids == "-1") return true;
  for (const std::string_view part : Split(ids, '&')) {
    if (TryParseInt(part) == key) return JudgeTaskTargetLevel(targetLevel, level);
  }
  return false;
}

// The text has two meanings. For ProPertyType it lists accepted TagType values, so "3&7" takes tag
// 7; otherwise it is a minimum, so "3" takes level 4 and refuses level 2.
bool BaseTaskLogic::JudgeTaskTargetLevel(std::string_view targetLevel, int level) const {
  if (targetLevel == "-1") return true;
  if (static_cast<TaskTargetType>(taskTargetType) != TaskTargetType::ProPertyType) {
    const std::optional<int> least = TryParseInt(targetLevel);
    return least && level >= *least;
  }
  // Looks up by currentId because the key now holds the article's type, not its id.
  const TableRow article("table_article", currentId);
  if (!article) return false;
  const int tag = article.Int("TagType", 0);
  for (const std::string_view part : Split(targetLevel, '&')) {
    if (TryParseInt(part) == tag) return true;
  }
  return false;
}

// True means no restriction; otherwise the new total goes to temporaryNumber and the result is
// false. With owned 4, count 5, infected 2 and serious 1, HealLand gives 4+5-2-1 = 6 and DeathLand
// gives 4+2 = 6.
bool BaseTaskLogic::JudgeTaskLandStatus(int owned, int count, int infected, int serious) {
  switch (static_cast<TaskLandStatus>(landStatusRestriction)) {
    case TaskLandStatus::None: return true;
    case TaskLandStatus::HealLand: temporaryNumber = owned + count - infected - serious; break;
    case TaskLandStatus::DeathLand: temporaryNumber = owned + infected; break;
    case TaskLandStatus::SuperDeathLand: temporaryNumber = owned + serious; break;
    case TaskLandStatus::HealLandAndDeathLand: temporaryNumber = owned + count - serious; break;
    case TaskLandStatus::HealLandAndSuperDeathLand: temporaryNumber = owned + count - infected; break;
    case TaskLandStatus::DeathLandAndSuperDeathLand: temporaryNumber = owned + infected + serious; break;
  }
  return false;
}

// The threshold depends on the sprite's type. With 5, an article event passes at a count of 5 or
// more, while a creature must be exactly level 5 and its count is ignored. Other types pass only
// when the threshold is -1.
bool BaseTaskLogic::JudgeTaskTargetNum(int threshold, int count, int id) const {
  if (threshold == -1) return true;
  const int64_t type = TableRow("table_sprite", id).Long("Type", 0);
  if (GameUtils::EqualState(type, GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) return count >= threshold;
  if (GameUtils::EqualState(type, GameConstants::GAMEOBJECT_SPRITE_BIOLOGY)) {
    return threshold == TableRow("table_creature", id).Int("CreatureLevel", 0);
  }
  return false;
}

void BaseTaskLogic::AddOne(BaseTaskStatistical& keeper, TaskModel& task) {
  task.taskOwnedNum += 1;
  keeper.RefreshTaskProgrressCallback(task, 1);
}

// The reported difference may be negative: going from 7 to 5 tells the keeper -2.
void BaseTaskLogic::SetOwned(BaseTaskStatistical& keeper, TaskModel& task, int owned) {
  const int before = task.taskOwnedNum;
  task.taskOwnedNum = owned;
  keeper.RefreshTaskProgrressCallback(task, owned - before);
}

// Makes a new judge on each call. Callers must handle null, which None gives, as does a number
// from the table that matches no aim listed here.
std::shared_ptr<BaseTaskLogic> BaseTaskLogic::For(TaskAimType aim) {
  using enum TaskAimType;
  switch (aim) {
    case Added:
    case Used:
    case ClickDrop:
    case MapEvent:
    case BubbleClicked:
    case KilledByTime:
    case ClickOutput:
    case Inlay:
    case Fell:
    case UnlockClouds:
    case MiracleReap:
    case CompleteBuild:
    case ArticleToNormal:
    case ActivityCompleteOrder: return std::make_shared<TaskAddedLogic>();
    case Merged: return std::make_shared<TaskMergeLogic>();
    case ArticleOwned: return std::make_shared<TaskArticleOwnedLogic>();
    case Collected:
    case Built:
    case BeKilled: return std::make_shared<TaskCreatureBehavior>();
    case CellOwned:
    case LoginTotalDays: return std::make_shared<TaskCellOwnedLogic>();
    case CellTreated: return std::make_shared<TaskCellTreatedLogic>();
    case ComboReaction: return std::make_shared<TaskComboReactionLogic>();
    case ScoreAdded:
    case CompleteOrder:
    case ConsumeGoblin:
    case BindingFB:
    case UserWildcard:
    case CompleteNewHomeTask:
    case PhysicalDial:
    case UseUpGoblin:
    case CompleteLevel:
    case BuyInShop:
    case ReceiveEpitape:
    case PlayAdTimes:
    case ClickFlotage:
    case UseWorker:
    case Feed: return std::make_shared<TaskScoreAddedLogic>();
    case AllClearDailyTask: return std::make_shared<TaskDailyAllClearLogic>();
    case GetCurrency:
    case UseCurrency: return std::make_shared<TaskGetOrSpendCurrencyLogic>();
    case None: break;
  }
  return nullptr;
}

}  // namespace fern
