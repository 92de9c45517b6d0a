/*
 * Stores the task slots of each level and runs the progress of the level being played. TaskControl
 * builds or repairs a level's saved list, and LevelTaskStatistical binds that same list, so counts
 * and states are written straight into the saved models. A finished task becomes Completed or, for
 * some rows, Received at once, after which RefreshCurrentTasks turns the same slot into the
 * follow-up task. GetLevelTaskDatas must have run for a level first, because it sets the m_levelId
 * that the index lookup and the advert callback rely on.
 */
#include "tasks/task_control.h"

#include "activities/operational_activities.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "map/cell_state.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/scene_manager.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tasks/messages.h"

namespace fern {

namespace {

constexpr int kSkipAdvertRow = 205;  // Parameter1: the advert that skips a homeland task
constexpr int kHomeland = 9999;
constexpr const char* kTable = "table_task";
constexpr int kMailBubble = 3;  // the bubble that a map's mail arrives in

// Columns count from 1 and list positions from 0: position 1 belongs to Task2Id.
std::string SlotColumn(int n) { return Format("Task{0}Id", n); }

int Target(const TableRow& row) { return row.Int("TaskAimPara4", -1); }

TaskControl* Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->taskControl.Get() : nullptr;
}

// Clears the model in place, so whoever holds the pointer sees the slot change. The aim is not
// touched; a caller that puts in a new id sets the aim as well.
void Empty(TaskModel& task, TaskType type) {
  task.taskId = "-1";
  task.taskType = type;
  task.taskOwnedNum = 0;
  task.taskStuta = TaskStuta::Initiated;
  task.IsPlayed = false;
  task.IsPlayedCompletedSound = false;
  task.PlayAdTimes = 0;
}

}  // namespace

// The store.

TaskControl::TaskControl() { AdId = BaseSetting(kSkipAdvertRow, -1); }

void TaskControl::ParseData() {
  for (auto& [level, tasks] : data->taskDatas) {
    for (const Ptr<TaskModel>& task : tasks) {
      if (!task) continue;
      // Kind and aim are taken from the table on each load, so they follow the current rows.
      task->taskType = GetTaskType(task->taskId);
      task->taskAimType = GetTaskAimType(task->taskId);
    }
  }
}

TaskType TaskControl::GetTaskType(std::string_view taskId) {
  if (taskId.empty() || taskId == "-1") return TaskType::None;
  return static_cast<TaskType>(TableRow(kTable, taskId).Int("TaskType", 0));
}

TaskAimType TaskControl::GetTaskAimType(std::string_view taskId) { return TaskAimOfRow(kTable, taskId); }

Ptr<TaskModel> TaskControl::GetLevelTaskModel(int, std::string_view taskId) const {
  auto task = Make<TaskModel>();
  const TableRow row = taskId == "-1" || taskId.empty() ? TableRow() : TableRow(kTable, taskId);
  // An id without a usable row still yields a blank model, not null, so the slot keeps its place
  // in the list.
  if (!row || !row.Get("TaskAim") || row.Get("TaskAim")->empty()) return task;
  task->taskId = std::string(taskId);
  task->taskStuta = TaskStuta::Initiated;
  task->taskType = GetTaskType(taskId);
  task->taskAimType = GetTaskAimType(taskId);
  return task;
}

TaskList& TaskControl::GetLevelTaskDatas(int levelId) {
  m_levelId = levelId;
  const TableRow level("table_level", levelId);
  TaskList* saved = data->taskDatas.Find(levelId);
  // A reset level's list is kept empty (see ResetLevelTask): it is built as on a first visit.
  if (saved && !saved->empty()) {
    const int type = level.Int("Type", 0);
    // Other level types return the saved list as it is, so a slot that moved on to a follow-up
    // keeps it. Types 2, 3 and 4 are matched against the slot columns of table_level.
    if (type != 2 && type != 3 && type != 4) return *saved;
    // A short list is rebuilt whole, including the slots it had. With one saved slot, the first
    // pass replaces it and the next two append, which makes three.
    if (saved->size() < 3) {
      for (int n = 1; n <= 3; ++n) {
        Ptr<TaskModel> fresh = GetLevelTaskModel(levelId, level.Text(SlotColumn(n)));
        if (static_cast<int>(saved->size()) >= n) {
          (*saved)[n - 1] = fresh;
        } else {
          saved->push_back(fresh);
        }
      }
    } else {
      for (size_t i = 0; i < saved->size(); ++i) {
        const std::string id = level.Text(SlotColumn(static_cast<int>(i) + 1));
        // A slot whose id still matches keeps its progress; an empty slot or a changed id starts
        // anew.
        if (!(*saved)[i] || (*saved)[i]->taskId != id) (*saved)[i] = GetLevelTaskModel(levelId, id);
      }
    }
    return *saved;
  }
  Logger::Log("Init Task Model");
  TaskList& tasks = saved ? *saved : data->taskDatas.Add(levelId, {});
  const int type = level.Int("Type", -1);
  for (int n = 1; n <= 3; ++n) {
    if (type == 1) {
      // Slots 1, 2 and 3 get the ids 11001, 12001 and 13001.
      const std::string id = Format("1{0}001", n);
      auto task = Make<TaskModel>();
      const TableRow row(kTable, id);
      if (row && row.Get("TaskAim") && !row.Get("TaskAim")->empty()) {
        task->taskId = id;
        task->taskAimType = GetTaskAimType(id);
        task->taskType = TaskType::HomelandTask;
      }
      // Added even when the row is missing, so that the list has three slots and positions stay in
      // step.
      tasks.push_back(task);
    } else {
      tasks.push_back(GetLevelTaskModel(levelId, level.Text(SlotColumn(n))));
    }
  }
  return tasks;
}

// The list stays, emptied: the open map's task keeper holds it, and removing it would leave the keeper on freed
// records. An empty list is built afresh on the next visit.
void TaskControl::ResetLevelTask(int levelId) {
  TaskList* tasks = data->taskDatas.Find(levelId);
  if (!tasks) return;
  // Must precede the clearing, which drops the models that say what is owed.
  SendUnclaimedAwards(*tasks);
  tasks->clear();
}

// A task that the player has done and not yet claimed when its level ends (won, lost or started over) has earned its
// award all the same: it goes to the new homeland's mailbox, where every way out of a level leads, and arrives there
// in a mail bubble. The mail and the emptied list are saved together, with the player's tables, so a kill keeps both
// or neither.
void TaskControl::SendUnclaimedAwards(const TaskList& tasks) const {
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  if (!mail) return;
  std::string bundle;
  for (const Ptr<TaskModel>& task : tasks) {
    // Received tasks are already settled and unfinished ones have earned nothing, so only
    // Completed ones are mailed.
    if (!task || !task->HasTask() || task->taskStuta != TaskStuta::Completed) continue;
    const TableRow row(kTable, task->taskId);
    const int award = row ? row.Int("TaskAward", -1) : -1;
    if (award == -1) continue;
    // The bundle id is fetched at the first award due: all awards of this call share it, and none
    // is fetched when nothing is owed.
    if (bundle.empty()) bundle = MailPostData::GetMailBundleID();
    mail->SendMailByDrop(GameConstants::HeroicInstanceLevelID, award, bundle, kMailBubble);
  }
}

void TaskControl::SetLeveldata(int levelId, int index, const Ptr<TaskModel>& task) {
  TaskList* tasks = data->taskDatas.Find(levelId);
  if (tasks && index >= 0 && index < static_cast<int>(tasks->size())) (*tasks)[index] = task;
}

int TaskControl::GetTaskIndex(const TaskModel& task) const {
  const TaskList* tasks = data->taskDatas.Find(m_levelId);
  if (!tasks) return -1;
  for (size_t i = 0; i < tasks->size(); ++i) {
    // Compares addresses, not ids, so two slots with the same task stay distinct and a copy of a
    // task gives -1.
    if ((*tasks)[i].Get() == &task) return static_cast<int>(i);
  }
  return -1;
}

bool TaskControl::TaskAdIsReady(const TaskModel& task) const {
  const TableRow row = task.HasTask() ? TableRow(kTable, task.taskId) : TableRow();
  if (!row || task.taskType != TaskType::HomelandTask) return false;
  try {
    // Reading a column without a default can throw; that is logged and treated as no advert on
    // offer. The same goes for a row where both ways of skipping are -1.
    if (row.Int("TaskSkipPara2") == -1 && row.Int("AdvertisingPara1") == -1) return false;
  } catch (const std::exception& error) {
    Logger::Log(Format("TaskCointrol -- TaskIsReady /n{0}", error.what()));
    return false;
  }
  return task.IsJudged();
}

void TaskControl::PlayerTaskAd(const TaskModel& task) {
  // Forgets any earlier request first, so after an early return a late callback finds no slot to
  // credit.
  m_index = -1;
  if (m_levelId != kHomeland) return;
  // The advert ends later, so the slot's position is remembered and the callback fetches whatever
  // model the slot holds by then.
  m_index = GetTaskIndex(task);
  AdSystem::GetInstance().PlayAd(AdId, {this, &TaskControl::PlayAdCallBack});
}

void TaskControl::PlayAdCallBack(int adId, bool success) {
  // Taking the index also clears it, so one request can be credited only once.
  const int index = std::exchange(m_index, -1);
  if (adId != AdId || !success || index == -1) return;
  TaskList* tasks = data->taskDatas.Find(m_levelId);
  if (!tasks || index >= static_cast<int>(tasks->size()) || !(*tasks)[index]) return;
  const Ptr<TaskModel> task = (*tasks)[index];
  const TableRow row(kTable, task->taskId);
  const int target = Target(row);
  // Kept because the owned count may be overwritten below. With 4 owned of 10, the message carries
  // 6.
  const int before = task->taskOwnedNum;
  task->PlayAdTimes += 1;
  const int perAdvert = row.Int("TaskSkipPara2", -1);
  const int needed = row.Int("TaskSkipPara1", -1);
  const int adverts = row.Int("AdvertisingPara1", -1);
  bool complete = false;
  // There are two ways to count. With TaskSkipPara2 at 2 and TaskSkipPara1 at 5, two adverts give
  // 4 and the task goes on, and the third gives 6 and completes it. If either is -1,
  // AdvertisingPara1 is simply the number of adverts needed, and if that is -1 too, nothing is
  // announced.
  if (perAdvert == -1 || needed == -1) {
    if (adverts == -1) return;
    complete = task->PlayAdTimes >= adverts;
  } else if (perAdvert * task->PlayAdTimes < needed) {
    task->taskStuta = TaskStuta::OnGoning;
  } else {
    complete = true;
  }
  if (complete) {
    task->taskStuta = TaskStuta::Completed;
    task->taskOwnedNum = target;
  }
  Notify(MSG_TASK_NOTIFYTASK_REFRESHTASKITEMCONTROL, index, task, complete, target - before);
  Notify(MSG_TASK_NOTIFYTASK_REFERSHTASKPOPUPVIEW, task, index);
}

// The keeper.

void LevelTaskStatistical::Init() {
  BaseTaskStatistical::Init();
  subscriptions.Add(MSG_TASK_NOTIFYTASK_NEXTTASK, {this, &LevelTaskStatistical::RefreshCurrentTasks});
  subscriptions.Add(MSG_TASK_NOTIFYTASK_REFRESHTASKSTATUS, {this, &LevelTaskStatistical::SetTaskStuat});
  subscriptions.Add(MSG_TASK_NOTIFYTASK_GETTASKS, {this, &LevelTaskStatistical::GetTasks});
}

void LevelTaskStatistical::Release() { subscriptions.Clear(); }

void LevelTaskStatistical::GetTaskData(int levelId) {
  BaseTaskStatistical::GetTaskData(levelId);
  TaskControl* store = Store();
  // Unbinds the list, so that the counter does not go on working on the previous level's tasks.
  if (levelId == -1 || !store) {
    BindTasks(nullptr, nullptr);
    return;
  }
  BindTasks(&store->GetLevelTaskDatas(levelId), store);
}

void LevelTaskStatistical::RefreshTaskProgrressCallback(TaskModel& task, int addNum) {
  const int index = GetTaskIndex(task);
  Notify(MSG_TASK_NOTIFYTASK_HIDETASKPOPUPVIEW);
  const Ptr<TaskModel> held = index >= 0 ? (*CurrentTasks())[index] : nullptr;
  const TableRow row(kTable, task.taskId);
  if (!JudgeTaskPerformance(task.taskOwnedNum, Target(row))) {
    task.taskStuta = TaskStuta::OnGoning;
    Notify(MSG_TASK_NOTIFYTASK_REFRESHTASKITEMCONTROL, index, held, true, addNum);
    return;
  }
  // Progress beyond the target ends here, so the star, the award and the activity event come once
  // per task.
  if (task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received) return;
  Notify(MSG_LEVEL_STARADDEDBYTASK);
  task.taskStuta = TaskStuta::Completed;
  // Sent while the slot still holds the finished task, since RefreshCurrentTasks below may replace
  // it.
  Notify(MSG_TASK_NOTIFYTASK_REFRESHTASKITEMCONTROL, index, held, true, addNum);
  if (task.taskType == TaskType::ActivityTask) {
    Notify(MSG_ACTIVITY_COMPLETE_TASK);
    const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
    const std::optional<int> running = activities ? activities->CurrentActivityId() : std::nullopt;
    BIEventHelper::SendEvent("lte_task",
                             {{"lte_taskId", task.taskId}, {"activityid", running ? ToText(*running) : ""}});
  }
  // The award and its parameter are read from the finished task's row before the model takes on
  // the follow-up's id.
  const int award = row.Int("TaskAward", -1);
  const std::string awardPara = row.Text("TaskAwardPara");
  // Only "-1" and "1" are settled on the spot; with other values the task stays Completed.
  if (awardPara != "-1" && awardPara != "1") return;
  task.taskStuta = TaskStuta::Received;
  RefreshCurrentTasks(task.taskId, task.taskType, index);
  if (award != -1) {
    Notify(MSG_DROP, DropInputDropData(-1, GameConstants::SPRITE_SOURCE_TASK_RECEIVE_DROP, Cell(0, 0), -1, -1, award));
  }
}

// The id is taken by value on purpose: callers may pass the id of the very model that Empty
// overwrites here.
void LevelTaskStatistical::RefreshCurrentTasks(std::string taskId, TaskType type, int index) {
  if (taskId.empty() || taskId == "-1") return;
  TaskList* tasks = CurrentTasks();
  if (!tasks || index < 0 || index >= static_cast<int>(tasks->size())) return;
  Ptr<TaskModel> slot = (*tasks)[index];
  if (!slot) return;
  const TableRow row(kTable, taskId);
  const std::string follow = row.Text("TaskFollow");
  // The follow-up takes over the slot with a count of zero. Without one, homeland and activity
  // slots become empty, while a level task stays visible as received with its full count.
  if (!follow.empty() && follow != "-1") {
    Empty(*slot, type);
    slot->taskId = follow;
    slot->taskAimType = TaskAimOfRow(kTable, follow);
  } else if (type == TaskType::HomelandTask || type == TaskType::ActivityTask) {
    Empty(*slot, type);
  } else if (type == TaskType::LevelTask) {
    slot->taskOwnedNum = Target(row);
    slot->taskStuta = TaskStuta::Received;
  }
  // Things already on the map send no new event, so a follow-up that counts owned cells or
  // articles is given them now.
  if (slot->HasTask() && slot->IsJudged()) {
    if (slot->taskAimType == TaskAimType::CellOwned) {
      RefreshTaskProgrress({.taskAimType = TaskAimType::CellOwned, .id = -1, .count = NormalCells()});
    } else if (slot->taskAimType == TaskAimType::ArticleOwned) {
      const TableRow followRow(kTable, slot->taskId);
      const int id = followRow.Int("TaskAimPara3", 0);
      const Ptr<SpriteStatisticsProxy>& statistics = GameServer::GetInstance().spriteStatisticsProxy;
      int owned = 0;
      if (statistics) {
        // TaskAimPara2 picks what the id means: 3 an article type, 2 a merge chain, 1 a single
        // article. Other values count nothing.
        switch (followRow.Int("TaskAimPara2", 0)) {
          case 3: owned = statistics->GetArticleTypeCount(id); break;
          case 2: owned = statistics->GetChainTotalCount(id); break;
          case 1: owned = statistics->GetValidCount(id, false); break;
          default: break;
        }
      }
      if (owned > 0) {
        slot->taskOwnedNum = owned;
        // May complete the follow-up at once and come back into this method, so a run of tasks
        // that are already met can be passed in one go. The messages below then show where the
        // slot ended up.
        RefreshTaskProgrressCallback(*slot, owned);
      }
    }
  }
  Notify(MSG_TASK_NOTIFYTASK_REFRESHTASKITEMCONTROL, index, slot, true, 0);
  Notify(MSG_TASK_NOTIFYTASK_REFERSHHOMELANDTASKVIEW, slot, index);
  if (TaskControl* store = Store()) store->SetLeveldata(m_levelId, index, slot);
}

void LevelTaskStatistical::SetTaskStuat(std::string taskId, TaskStuta state) {
  TaskList* tasks = CurrentTasks();
  if (!tasks) return;
  for (const Ptr<TaskModel>& task : *tasks) {
    // Changes the first task with this id and nothing more; no view is told.
    if (task && task->taskId == taskId) {
      task->taskStuta = state;
      return;
    }
  }
}

void LevelTaskStatistical::GetTasks(TaskType, std::string, TasksAnswer answer) {
  // Hands out the live list within the call, or null when no level is bound.
  if (answer) answer(CurrentTasks());
}

int LevelTaskStatistical::NormalCells() const {
  // Without an open map there are no cells to count.
  if (!m_sceneManager || !m_sceneManager->map) return 0;
  return static_cast<int>(m_sceneManager->map->logic->GetCellsInState(CellState::Normal).size());
}

}  // namespace fern
