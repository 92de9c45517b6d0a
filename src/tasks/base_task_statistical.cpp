#include "tasks/base_task_statistical.h"

#include <algorithm>

#include "core/game_server.h"
#include "tasks/task_logic.h"

namespace fern {

namespace {

constexpr TaskAimType kJudgedAims[] = {
    TaskAimType::Added,
    TaskAimType::Merged,
    TaskAimType::ArticleOwned,
    TaskAimType::Used,
    TaskAimType::Collected,
    TaskAimType::Built,
    TaskAimType::ClickDrop,
    TaskAimType::MapEvent,
    TaskAimType::CellOwned,
    TaskAimType::CellTreated,
    TaskAimType::BubbleClicked,
    TaskAimType::KilledByTime,
    TaskAimType::ScoreAdded,
    TaskAimType::BeKilled,
    TaskAimType::ComboReaction,
    TaskAimType::ClickOutput,
    TaskAimType::Inlay,
    TaskAimType::CompleteOrder,
    TaskAimType::Fell,
    TaskAimType::ConsumeGoblin,
    TaskAimType::UnlockClouds,
    TaskAimType::MiracleReap,
    TaskAimType::BindingFB,
    TaskAimType::UserWildcard,
    TaskAimType::LoginTotalDays,
    TaskAimType::CompleteNewHomeTask,
    TaskAimType::PhysicalDial,
    TaskAimType::CompleteBuild,
    TaskAimType::UseUpGoblin,
    TaskAimType::ArticleToNormal,
    TaskAimType::ActivityCompleteOrder,
    TaskAimType::CompleteLevel,
    TaskAimType::BuyInShop,
    TaskAimType::ReceiveEpitape,
    TaskAimType::AllClearDailyTask,
    TaskAimType::GetCurrency,
    TaskAimType::UseCurrency,
    TaskAimType::PlayAdTimes,
    TaskAimType::ClickFlotage,
    TaskAimType::UseWorker,
    TaskAimType::Feed,
};

}  // namespace

TaskLogicJudgeManager::TaskLogicJudgeManager() {
  for (const TaskAimType aim : kJudgedAims) dic_Logics.Add(aim, BaseTaskLogic::For(aim));
}

TaskLogicJudgeManager::~TaskLogicJudgeManager() = default;

void TaskLogicJudgeManager::JudgeAimType(BaseTaskStatistical& keeper, TaskModel& task, const TaskProgress& event) {
  const std::shared_ptr<BaseTaskLogic>* judge = dic_Logics.Find(event.taskAimType);
  if (judge && *judge) (*judge)->JudgeTaskTargetType(keeper, task, event);
}

void BaseTaskStatistical::Init() { logicJudge = std::make_unique<TaskLogicJudgeManager>(); }

void BaseTaskStatistical::BindTasks(TaskList* list, const Object* owner) {
  currentTasks = list;
  listOwner = owner ? Ref<Object>(const_cast<Object*>(owner)) : Ref<Object>();
}

Ptr<Player> BaseTaskStatistical::GetPlayer() const { return GameServer::GetInstance().player; }

// The list is walked over a copy taken before the first judge: a completion may take a task out and put its follow-ups
// in at the front, and neither may make a neighbour miss the event or hear it twice. A task that left the list on the
// way is not judged, and one that came in waits for the next event.
void BaseTaskStatistical::RefreshTaskProgrress(const TaskProgress& event) {
  TaskList* tasks = CurrentTasks();
  if (!tasks || !logicJudge) return;
  const std::vector<Ptr<TaskModel>> snapshot(tasks->begin(), tasks->end());
  for (const Ptr<TaskModel>& task : snapshot) {
    if (!task || task->taskAimType != event.taskAimType || !task->HasTask() || !task->IsJudged()) continue;
    TaskList* now = CurrentTasks();
    if (!now || std::ranges::find(*now, task) == now->end()) continue;
    logicJudge->JudgeAimType(*this, *task, event);
  }
}

int BaseTaskStatistical::GetTaskIndex(const TaskModel& task) const {
  const TaskList* tasks = CurrentTasks();
  if (!tasks) return -1;
  for (size_t i = 0; i < tasks->size(); ++i) {
    if ((*tasks)[i].Get() == &task) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace fern
