/*
 * Runs the new homeland's task chain: a task starts locked behind a set of conditions, becomes
 * open once they are all met, and ends as completed or skipped. FirstCreateData or ParseData first
 * brings the saved lists into line with the table; RegisterEvent then catches up on the level and
 * starts listening. Game events go through UnlockTaskByTaskSw, which marks conditions as met, and
 * UnlockTask, which moves the tasks that are ready. UnlockTask leaves their ids in unlockIds,
 * where Announce picks them up. A finished task also owes its rewards until a payment takes the
 * mark away.
 */
#include "newhome/tasks/new_homeland_task_control.h"

#include <algorithm>

#include "account/user.h"
#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/features/system_event.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "core/util/game_utils.h"
#include "map/messages.h"
#include "newhome/tasks/messages.h"
#include "newhome/tasks/task_icon.h"
#include "newhome/views/ui_new_home_complete_task_model.h"
#include "newhome/views/ui_new_home_create_task_model.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/player_data_helper.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern {

namespace {

constexpr int kSpecialTasksRow = 532;  // Parameter1: the special tasks, joined by "&"
// A finish reported for another level id is ignored by OnNewHomeTaskComplete.
constexpr int kNewHomeLevel = 9998;
constexpr int kNewHomeState = 13;
constexpr const char* kTable = "table_task_newhome";
constexpr int kAfterTask = 2;  // TaskSw: comes once the task TaskSwPara1 is done
constexpr int kAtLevel = 6;    // TaskSw: comes at the home level TaskSwPara1

TableRow Row(int taskId) { return TableRow(kTable, taskId); }

template <class List>
void AppendOnce(List& list, int id) {
  if (std::ranges::find(list, id) == list.end()) list.push_back(id);
}

}  // namespace

// An id found in one of the first four lists is known to the save, so LevelIdsCompareToTable does
// not lock it again. The owed list is a mark on top of these: a finished task is in both it and
// CompleteTaskIds.
void NewHomelandTaskData::ListFields(FieldList& fields) {
  fields.Add("LockedTaskIds", LockedTaskIds);
  fields.Add("UnLockedTaskIds", UnLockedTaskIds);
  fields.Add("CompleteTaskIds", CompleteTaskIds);
  fields.Add("SkipTaskIds", SkipTaskIds);
  fields.Add("RewardOwedTaskIds", RewardOwedTaskIds);
}

NewHomelandTaskControl::NewHomelandTaskControl() { AddSpecialTask(); }

// With the lists empty, the comparison locks every task of the table, and UnlockTask then opens
// those with nothing to wait for. No card announces these first tasks.
void NewHomelandTaskControl::FirstCreateData() {
  m_data->LockedTaskIds.Clear();
  m_data->UnLockedTaskIds.clear();
  m_data->CompleteTaskIds.clear();
  m_data->SkipTaskIds.clear();
  m_data->RewardOwedTaskIds.clear();
  LevelIdsCompareToTable();
  UnlockTask();
}

void NewHomelandTaskControl::ParseData() {
  for (const Ptr<TaskModel>& task : m_data->UnLockedTaskIds) {
    if (!task) continue;
    task->taskType = TaskType::NewHomeTask;
    task->taskAimType = GetTaskAimType(task->TaskIdNumber());
  }
  // Has to come before the comparison, because RemewDeleteId reads the id of each open task
  // without a null check.
  std::erase(m_data->UnLockedTaskIds, nullptr);
  LevelIdsCompareToTable();
  UnlockTask();
}

// A task that comes at a home level the player has passed is due already. Reaching that level met the condition at the
// time, so this only matters to a save made before the chain gave the task that level, which would otherwise wait for
// it forever. The stores have all loaded by now, the level with them.
void NewHomelandTaskControl::RegisterEvent() {
  const int level = HeroicInstanceLevelOr(0);
  bool due = false;
  for (auto& [id, conditions] : m_data->LockedTaskIds) {
    const bool* met = conditions.Find(kAtLevel);
    if (!met || *met) continue;
    const int at = Row(id).Int("TaskSwPara1", 0);
    // With the level at 5, a task due at 3 is marked as met and one due at 6 goes on waiting. An
    // unknown level reads as 0, so nothing is due then.
    if (at < 1 || at > level) continue;
    conditions.Set(kAtLevel, true);
    due = true;
  }
  // Waits until the loop is over, since UnlockTask removes entries from the very map that the loop
  // walks.
  if (due) UnlockTask();
  subscriptions.Add(MSG_MAP_GROUP_UNLOCK, {this, &NewHomelandTaskControl::OnMapGroupUnlock});
  subscriptions.Add(MSG_TASK_NOTIFYTASK_ADDED, {this, &NewHomelandTaskControl::OnArticleCreate});
  subscriptions.Add(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, {this, &NewHomelandTaskControl::LevelChanged});
  subscriptions.Add(MSG_GAME_LOGOUT, {this, [this](bool) { PayOwedRewards(); }});
}

void NewHomelandTaskControl::UnregisterEvent() { subscriptions.Clear(); }

TaskAimType NewHomelandTaskControl::GetTaskAimType(int taskId) {
  if (taskId == -1) return TaskAimType::None;
  return TaskAimFromTable(Row(taskId).Int("TaskAim", 0));
}

void NewHomelandTaskControl::LevelIdsCompareToTable() {
  NewHomelandTaskData& data = *m_data;
  std::vector<int> tableIds;
  for (const TableRow& row : TableRow::All(kTable)) {
    const int id = row.Id();
    tableIds.push_back(id);
    if (data.LockedTaskIds.Contains(id) || JudgeUnLockedTaskIdsIsHasTask(id)) continue;
    if (std::ranges::find(data.CompleteTaskIds, id) != data.CompleteTaskIds.end()) continue;
    if (std::ranges::find(data.SkipTaskIds, id) != data.SkipTaskIds.end()) continue;
    // The conditions start empty and are filled from TaskSw below. A task whose switch list is
    // empty keeps none, and UnlockTask counts that as all met.
    data.LockedTaskIds.Add(id, {});
  }
  RemewDeleteId(tableIds);
  for (auto& [id, conditions] : data.LockedTaskIds) {
    const std::vector<int> switches = Row(id).Ints("TaskSw", '&');
    // Saved progress is kept as long as it covers all the switches in the table. If one is
    // missing, the whole set is rebuilt: switches 1 and 6 give 1 as met and 6 as not met, because
    // type 1 needs no event.
    const bool complete = std::ranges::all_of(switches, [&](int type) { return conditions.Contains(type); });
    if (complete) continue;
    conditions.Clear();
    for (const int type : switches) conditions.Set(type, type == 1);
  }
  // A task that comes after one the player has finished is due already. Its own finish met that condition at the time,
  // so this only matters to a save made before the chain's order changed, which would otherwise wait for it forever.
  for (auto& [id, conditions] : data.LockedTaskIds) {
    // Must follow the rebuild above, which would set this condition back to unmet.
    if (!conditions.Contains(kAfterTask)) continue;
    const int before = Row(id).Int("TaskSwPara1", 0);
    if (std::ranges::find(data.CompleteTaskIds, before) != data.CompleteTaskIds.end()) conditions.Set(kAfterTask, true);
  }
}

void NewHomelandTaskControl::RemewDeleteId(const std::vector<int>& tableIds) {
  NewHomelandTaskData& data = *m_data;
  const auto gone = [&](int id) { return std::ranges::find(tableIds, id) == tableIds.end(); };
  for (const int id : data.LockedTaskIds.Keys()) {
    if (gone(id)) data.LockedTaskIds.Remove(id);
  }
  // The ids are copied first because erasing from the list while walking it would invalidate the
  // iterators.
  std::vector<int> unlocked;
  for (const Ptr<TaskModel>& task : data.UnLockedTaskIds) unlocked.push_back(task->TaskIdNumber());
  for (const int id : unlocked) {
    if (!gone(id)) continue;
    if (const Ptr<TaskModel> task = GetModel(id)) std::erase(data.UnLockedTaskIds, task);
  }
  std::erase_if(data.CompleteTaskIds, gone);
  std::erase_if(data.SkipTaskIds, gone);
  std::erase_if(data.RewardOwedTaskIds, gone);
}

Ptr<TaskModel> NewHomelandTaskControl::GetModel(int taskId) const {
  const std::string id = ToText(taskId);
  for (const Ptr<TaskModel>& task : m_data->UnLockedTaskIds) {
    if (task && task->taskId == id) return task;
  }
  return nullptr;
}

bool NewHomelandTaskControl::JudgeUnLockedTaskIdsIsHasTask(int taskId) const { return GetModel(taskId) != nullptr; }

void NewHomelandTaskControl::UnlockTask() {
  // Holds the result of the latest call alone, so Announce has to run before the next UnlockTask.
  unlockIds.clear();
  for (const auto& [id, conditions] : m_data->LockedTaskIds) {
    const bool met = std::ranges::all_of(conditions, [](const auto& entry) { return entry.second; });
    if (met) unlockIds.push_back(id);
  }
  // A copy, because JudgeIsOrNotCreateTask may erase from unlockIds during the loop.
  const std::vector<int> gathered = unlockIds;
  // CreateTask inserts at the front, so going backwards keeps the gathered order: 4, 7, 9 are
  // inserted as 9, 7, 4 and end up as 4, 7, 9, ahead of the older tasks.
  for (auto id = gathered.rbegin(); id != gathered.rend(); ++id) {
    m_data->LockedTaskIds.Remove(*id);
    SkipTask(*id);
    JudgeIsOrNotCreateTask(*id);
  }
}

// Opening a task moves its lane past the lower numbers. In a lane numbered 1, 2, 3, opening 3
// takes 1 and 2 out of the locked tasks and lists them as skipped. A task without a lane skips
// nothing.
void NewHomelandTaskControl::SkipTask(int taskId) {
  const int lane = Row(taskId).Int("TaskGroupId", 0);
  // The map must stay in a named local: number points into it.
  const NewHomeLaneTaskGroupTableData::Members members = tableData.GetIds(lane);
  const int* number = members.Find(taskId);
  if (!number) return;
  for (const auto& [member, order] : members) {
    if (order >= *number) continue;
    m_data->LockedTaskIds.Remove(member);
    AppendOnce(m_data->SkipTaskIds, member);
  }
}

void NewHomelandTaskControl::JudgeIsOrNotCreateTask(int taskId) {
  const bool bindTask = Row(taskId).Int("TaskAim", 0) == static_cast<int>(TaskAimType::BindingFB);
  // A player who has already bound Facebook has nothing to do here. The task has left the locked
  // list by now, so listing it as skipped stops the next comparison from locking it again, and
  // leaving unlockIds keeps it off the new task card.
  if (bindTask && User::CheckUserIsBindPlatform(User::GetUserID(), User::ePlatformType::FACEBOOK)) {
    std::erase(unlockIds, taskId);
    AppendOnce(m_data->SkipTaskIds, taskId);
    return;
  }
  CreateTask(taskId);
}

void NewHomelandTaskControl::CreateTask(int taskId) {
  auto task = Make<TaskModel>();
  task->taskId = ToText(taskId);
  task->taskType = TaskType::NewHomeTask;
  task->taskStuta = TaskStuta::Initiated;
  task->taskAimType = GetTaskAimType(taskId);
  m_data->UnLockedTaskIds.insert(m_data->UnLockedTaskIds.begin(), task);
}

// Marks one kind of condition as met where the row's TaskSwPara1 equals the value exactly. For
// example, type 2 with value 12 reaches the tasks that wait for task 12. Matches are gathered
// first and marked afterwards, so the maps do not change while they are walked.
void NewHomelandTaskControl::UnlockTaskByTaskSw(int switchType, int value) {
  taskSwIds.Clear();
  for (const auto& [id, conditions] : m_data->LockedTaskIds) {
    for (const auto& [type, met] : conditions) {
      if (type != switchType || Row(id).Int("TaskSwPara1", 0) != value) continue;
      taskSwIds.GetOrAdd(id).push_back(type);
    }
  }
  for (const auto& [id, types] : taskSwIds) {
    for (const int type : types) m_data->LockedTaskIds.At(id).Set(type, true);
  }
  UnlockTask();
  if (!unlockIds.empty()) Announce();
}

void NewHomelandTaskControl::Announce() {
  auto model = Make<UINewHomeCreateTaskModel>();
  model->ids = unlockIds;
  model->tableName = table_Name;
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UINewHomeCreateTaskView, model);
  // Works on a copy, since a listener that unlocks further tasks would rewrite unlockIds in the
  // middle of the loop.
  for (const int id : std::vector<int>(unlockIds)) {
    SrartStoryLine(0, id);
    Notify(MSG_SYSTEM_EVENT, SystemConditionType::TASK_UNLOCK, SMValue{.value1 = id});
  }
}

// TaskOrder says when the row's story plays: 0 as the task opens, 1 as it finishes. A story of -1
// means there is none.
void NewHomelandTaskControl::SrartStoryLine(int moment, int taskId) {
  const TableRow row = Row(taskId);
  const int story = row.Int("StoryLineId", -1);
  if (row.Int("TaskOrder", 0) != moment || story == -1) return;
  UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>(ToText(story), true));
}

// The task is saved as finished, with its rewards owed, at once: a kill before its popup is tapped loses neither.
void NewHomelandTaskControl::OnNewHomeTaskComplete(int levelId, int taskId) {
  if (levelId != kNewHomeLevel) return;
  // Read before DeleteCompletedTask adds the id to the finished list. A repeated report then finds
  // it there and owes no second reward.
  const bool first = std::ranges::find(m_data->CompleteTaskIds, taskId) == m_data->CompleteTaskIds.end();
  SrartStoryLine(1, taskId);
  DeleteCompletedTask(taskId);
  if (first) AppendOnce(m_data->RewardOwedTaskIds, taskId);
  // Its popup is on its way already.
  AppendOnce(reopened, taskId);
  Notify(MSG_NEWHOMETASK_NOTIFY_REFRESHITAMGATEVIEW, false, 0.0f, 0);
  UnlockTaskByTaskSw(2, taskId);
  SaveNow();
}

void NewHomelandTaskControl::DeleteCompletedTask(int taskId) {
  const std::string id = ToText(taskId);
  TaskList& tasks = m_data->UnLockedTaskIds;
  const auto last =
      std::find_if(tasks.rbegin(), tasks.rend(), [&](const Ptr<TaskModel>& t) { return t->taskId == id; });
  // Turns the reverse iterator into a forward one to the same element: a match at index 1 has its
  // base at index 2, and stepping once more brings the base back to 1.
  if (last != tasks.rend()) tasks.erase(std::next(last).base());
  AppendOnce(m_data->CompleteTaskIds, taskId);
}

// True for whatever is not locked, which includes finished and skipped tasks and ids that the
// table does not have.
bool NewHomelandTaskControl::TaskIsArise(int taskId) const { return !m_data->LockedTaskIds.Contains(taskId); }

bool NewHomelandTaskControl::CheckTaskIsFinished(int taskId) const {
  return std::ranges::find(m_data->CompleteTaskIds, taskId) != m_data->CompleteTaskIds.end();
}

bool NewHomelandTaskControl::IsSpecialTask(int taskId) const {
  return std::ranges::find(specialTask, taskId) != specialTask.end();
}

void NewHomelandTaskControl::AddSpecialTask() {
  for (const int id : BaseConfig(kSpecialTasksRow).Ints("Parameter1", '&')) specialTask.push_back(id);
}

// Takes -1 for all the locked tasks, or one id. It marks their conditions as met and then follows
// the usual path, so lanes are skipped and cards shown as in play.
void NewHomelandTaskControl::UnlockAllNewHomeTask(int taskId) {
  std::vector<std::pair<int, int>> pairs;
  for (const auto& [id, conditions] : m_data->LockedTaskIds) {
    if (taskId != -1 && id != taskId) continue;
    for (const auto& [type, met] : conditions) pairs.emplace_back(id, type);
  }
  for (const auto& [id, type] : pairs) m_data->LockedTaskIds.At(id).Set(type, true);
  UnlockTask();
  if (!unlockIds.empty()) Announce();
}

void NewHomelandTaskControl::SendNewHomeTaskBI(std::string_view eventName, int taskId) {
  BIParameters parameters;
  parameters.Set("taskid", ToText(taskId));
  Notify(MSG_BI_EVENT, std::string(eventName), parameters);
}

void NewHomelandTaskControl::OnMapGroupUnlock(int groupId) {
  if (GameControl::GetCurrentStateId() == kNewHomeState) UnlockTaskByTaskSw(5, groupId);
}

// The message carries a sprite id, while the conditions are matched by table id, hence the
// conversion.
void NewHomelandTaskControl::OnArticleCreate(int spriteId) { UnlockTaskByTaskSw(7, GameUtils::GetTableId(spriteId)); }

void NewHomelandTaskControl::LevelChanged(int, int now) { UnlockTaskByTaskSw(6, now); }

// Rewards owed.

bool NewHomelandTaskControl::RewardOwed(int taskId) const {
  return std::ranges::find(m_data->RewardOwedTaskIds, taskId) != m_data->RewardOwedTaskIds.end();
}

// Checks and clears the mark in one step, so a second call for the same task returns false. The
// change is not written here; the caller has to save.
bool NewHomelandTaskControl::TakeOwedReward(int taskId) {
  const auto owed = std::ranges::find(m_data->RewardOwedTaskIds, taskId);
  if (owed == m_data->RewardOwedTaskIds.end()) return false;
  m_data->RewardOwedTaskIds.erase(owed);
  return true;
}

void NewHomelandTaskControl::ReopenOwedRewards() {
  // Walks a copy because paying a reward erases from the owed list. Ids in reopened are passed
  // over, so a popup already on its way is not opened twice; ShowAgain lifts that for one task.
  for (const int id : std::vector<int>(m_data->RewardOwedTaskIds)) {
    if (std::ranges::find(reopened, id) != reopened.end()) continue;
    reopened.push_back(id);
    auto model = Make<UINewHomeCompleteTaskModel>();
    model->taskId = id;
    model->tableName = table_Name;
    model->toCache = true;
    UIManager::GetInstance().Open(UIDefine::UINewHomeCompleteTaskView, model);
  }
}

void NewHomelandTaskControl::ShowAgain(int taskId) { std::erase(reopened, taskId); }

void NewHomelandTaskControl::PayOwedRewards() {
  const std::vector<int> owed(m_data->RewardOwedTaskIds);
  if (owed.empty()) return;
  // Cleared before paying, so a nested call finds nothing left to pay.
  m_data->RewardOwedTaskIds.clear();
  for (const int id : owed) PayTaskRewards(table_Name, id);
  SaveNow();
}

// Each reward's flight starts before it is paid. The cards that wait in the queue, the new task's and the level-up's,
// open once the last of them has landed.
void NewHomelandTaskControl::PayTaskRewards(std::string_view tableName, int taskId, const RewardOrigin& from) {
  const BI::ObtainPath path = tableName == "table_task_newhome" ? BI::ObtainPath::主线任务_新家园 : BI::ObtainPath{0};
  UIManager& views = UIManager::GetInstance();
  for (int slot = 0; slot < 3; ++slot) {
    const TaskReward reward = TaskRewardOf(tableName, taskId, slot);
    if (!reward.Given()) continue;
    // Without an origin for the slot the flight is left out, but the amount is still paid below.
    if (const std::optional<Vec3> origin = from ? from(slot) : std::nullopt) {
      Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t{reward.type}, reward.amount, *origin,
             Action<float>{&views, &UIManager::HoldPopupsWhileLanding});
    }
    CoinHelper::OperationNumber(reward.type, reward.amount, MonitorOperation::Plus, path);
  }
}

// Tasks of other tables are not tracked as owed, so they are paid on each call. For this chain,
// false means that the reward is no longer owed and nothing was paid.
bool NewHomelandTaskControl::PayOwedReward(std::string_view tableName, int taskId, const RewardOrigin& from) {
  if (tableName != table_Name) {
    PayTaskRewards(tableName, taskId, from);
    return true;
  }
  if (!TakeOwedReward(taskId)) return false;
  PayTaskRewards(tableName, taskId, from);
  SaveNow();
  return true;
}

// The currencies and the chain in one write: a reward that has been paid is no longer owed, even after a kill.
void NewHomelandTaskControl::SaveNow() {
  SaveTablesNow({GameConstants::STORAGE_TABLE_COIN, GameConstants::STORAGE_TABLE_NEWHOMETASK});
}

}  // namespace fern
