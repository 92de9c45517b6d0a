/*
 * Runs a saved chain of tasks for each activity that the tables give one. A starting activity gets
 * its chain and two gifts. Events then open tasks through UnlockTaskBySw, which recounts some of
 * them in SpecialDispose, and CompleteTask moves a finished one from the open list to the
 * completed and owed lists and may unlock its successors. An award stays owed until PayOwedReward,
 * a logout or the activity's close pays it, and the debt is struck off before the payment. Raw
 * chain pointers are borrowed from dic_Tasks, so they must not be kept once an activity is
 * removed.
 */
#include "activitylevel/new_activity_task_control.h"

#include <algorithm>

#include "account/login_statistics.h"
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activitylevel/messages.h"
#include "activitylevel/views/ui_new_activity_task_views.h"
#include "ads_analytics/obtain_path.h"
#include "base/parse.h"
#include "base/text.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/base_config.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "core/util/game_utils.h"
#include "level/level_persistent_controller.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "newhome/tasks/messages.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "newhome/views/ui_new_home_complete_task_model.h"
#include "newhome/views/ui_new_home_create_task_model.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/camera.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/pay_proxy.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern {

namespace {

constexpr int kLevelRow = 529;  // Parameter1: the new-homeland level that chooses the richer gifts
constexpr int kGroupRow = 530;  // Parameter1: the new homeland's cloud group that does too
constexpr int kGiftWrap = 10;

TableRow Row(int taskId) { return TableRow(NewActivityTaskControl::kTable, taskId); }

// A column that does not hold a number reads as 0.
int IntOf(const TableRow& row, std::string_view column) { return TryParseInt(row.Get(column)).value_or(0); }

template <class List>
bool Holds(const List& list, int id) {
  return std::ranges::find(list, id) != list.end();
}

}  // namespace

void NewActivityGiftData::ListFields(FieldList& fields) {
  fields.Add("giftId", giftId);
  fields.Add("isReceived", isReceived);
}

void NewActivityTaskData::ListFields(FieldList& fields) {
  fields.Add("taskIds", taskIds);
  fields.Add("unlockTaskIds", unlockTaskIds);
  fields.Add("completeTaskIds", completeTaskIds);
  fields.Add("gifts", gifts);
  fields.Add("rewardOwedTaskIds", rewardOwedTaskIds);
}

void NewActivityTaskControlData::ListFields(FieldList& fields) {
  fields.Add("dic_Tasks", dic_Tasks);
  fields.Add("buyingActivityId", buyingActivityId);
}

// The tables.

NewActivityTaskTableData::NewActivityTaskTableData() {
  for (const TableRow& row : TableRow::All(tableName)) {
    const std::optional<int> id = TryParseInt(row.IdText());
    if (!id) continue;
    // Ids keep the order of the table rows, and the chain's taskIds take over that order.
    newActivityTaskIds.GetOrAdd(IntOf(row, "ActivityID")).push_back(*id);
  }
}

NewActivityTaskShopTableData::NewActivityTaskShopTableData()
    : conditionParam1(BaseSetting(kLevelRow)), conditionParam2(BaseSetting(kGroupRow)) {
  for (const TableRow& row : TableRow::All(tableName)) {
    const std::optional<int> id = TryParseInt(row.IdText());
    if (!id) continue;
    NewActivityTaskShopItemData item{.id = *id,
                                     .PayType = IntOf(row, "AwardType"),
                                     .PayPrice = TryParseFloat(row.Get("AwardPrice")).value_or(0.0f),
                                     .AppleshopID = row.Text("AppleshopID"),
                                     .rewardDatas = {}};
    // The columns are numbered from 1: slot 0 reads Type1, TypeID1, Quantity1 and Target1, and
    // slot 4 reads Type5 and its fellows.
    for (int slot = 0; slot < 5; ++slot) {
      const std::string n = ToText(slot + 1);
      item.rewardDatas[slot] = {.Type = IntOf(row, "Type" + n),
                                .TypeID = IntOf(row, "TypeID" + n),
                                .Quantity = IntOf(row, "Quantity" + n),
                                .Target = IntOf(row, "Target" + n)};
    }
    itemDatas.Set(*id, item);
    conditions.Set(*id, IntOf(row, "Condition"));
    const int position = IntOf(row, "Position");
    const int activity = IntOf(row, "ActivityID");
    // Position picks the side. A row with another position can still be found by its id but is
    // offered on neither side.
    if (position == 1) leftGift.GetOrAdd(activity).push_back(*id);
    if (position == 2) rightGift.GetOrAdd(activity).push_back(*id);
  }
}

// One of four rows, by whether the player has reached the level and opened the group of the new homeland.
int NewActivityTaskShopTableData::Choose(const std::vector<int>* ids) const {
  if (!ids) return -1;
  const GameServer& server = GameServer::GetInstance();
  const int level = HeroicInstanceLevelOr(0);
  // Without the new homeland's data the group counts as not opened.
  const Ptr<LevelPersistentController> home = server.levelPersist ? server.levelPersist->heroic() : nullptr;
  const bool unlocked = home && home->IsUnlocked(conditionParam2);
  // Condition counts from 1, so Condition 1 lands at index 0. There are as many places as ids:
  // among three ids a Condition of 4 is left out. Of two rows with the same Condition the later
  // one stays, and a place that no row fills keeps -1.
  std::vector<int> byCondition(ids->size(), -1);
  for (const int id : *ids) {
    const int entry = conditions.GetOr(id, 0) - 1;
    if (entry >= 0 && entry < static_cast<int>(byCondition.size())) byCondition[entry] = id;
  }
  const bool reached = level >= conditionParam1;
  // The group weighs 2 and the level 1. Neither gives 0, the row with Condition 1; the level alone
  // gives 1, the group alone 2, and both give 3, the row with Condition 4. A pick beyond the rows
  // gives -1.
  const size_t pick = (unlocked ? 2 : 0) + (reached ? 1 : 0);
  return pick < byCondition.size() ? byCondition[pick] : -1;
}

// The store.

NewActivityTaskControl::NewActivityTaskControl() = default;

void NewActivityTaskControl::FirstCreateData() { m_data->dic_Tasks.Clear(); }

void NewActivityTaskControl::OnLoadData() {
  // The arrows are not among the saved fields, so each loaded chain starts with its arrow off.
  for (const int activity : m_data->dic_Tasks.Keys()) SetArrow(activity, false);
}

void NewActivityTaskControl::ParseData() {
  // A chain saved for an activity that the tables no longer give one is dropped: its tasks and gifts have no rows to
  // show, count or pay.
  for (const int activity : m_data->dic_Tasks.Keys()) {
    const std::vector<int>* ids = tableData.GetTaskIds(activity);
    if (ids && !ids->empty()) continue;
    m_data->dic_Tasks.Remove(activity);
    IsShowArrow.Remove(activity);
    // A purchase still pending for a dropped chain is forgotten with it, so the id does not point
    // at a chain that is gone.
    if (m_data->buyingActivityId == activity) m_data->buyingActivityId = -1;
  }
  for (auto& [activity, chain] : m_data->dic_Tasks) {
    if (!chain) continue;
    // Empty entries go first, because the loop below and SpecialDispose read each task without a
    // null check.
    std::erase(chain->unlockTaskIds, nullptr);
    for (const Ptr<TaskModel>& task : chain->unlockTaskIds) {
      task->taskType = TaskType::NewActivityTask;
      // The aim is read from the table again, so a saved task follows the row as it stands now.
      task->taskAimType = GetTaskAimType(task->taskId);
    }
  }
}

void NewActivityTaskControl::RegisterEvent() {
  subscriptions.Add(MSG_ACTIVITY_CHANGE_STATE, {this, &NewActivityTaskControl::OnActivityOpen});
  subscriptions.Add(MSG_ACTIVITY_DELETE_DATA, {this, &NewActivityTaskControl::OnActivityClose});
  subscriptions.Add(MSG_NEWACTIVITY_TASK_NOTIFY_COMPLETETASK, {this, &NewActivityTaskControl::OnActivityTaskComplete});
  subscriptions.Add(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT,
                    {this, &NewActivityTaskControl::OnBuyActivityGiftSuccess});
  subscriptions.Add(MSG_TASK_NOTIFYTASK_ADDED, {this, &NewActivityTaskControl::OnArticleCreate});
  subscriptions.Add(MSG_MAP_GROUP_UNLOCK, {this, &NewActivityTaskControl::OnMapGroupUnlock});
  subscriptions.Add(MSG_ACTIVITY_ENTER, {this, &NewActivityTaskControl::ReopenOwedRewards});
  // The handler has no use for the message's flag: any logout pays what is owed.
  subscriptions.Add(MSG_GAME_LOGOUT, {this, [this](bool) { PayOwedRewards(); }});
}

void NewActivityTaskControl::UnregisterEvent() { subscriptions.Clear(); }

int NewActivityTaskControl::CurrentActivityId() {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  // With no current activity the id is -1, which the callers look up like any other.
  return info ? info->Id : -1;
}

// Null when the activity has no chain. The pointer leads to the saved object itself, so what is
// changed through it is what the next save writes.
NewActivityTaskData* NewActivityTaskControl::Data(int activityId) const {
  const Ptr<NewActivityTaskData>* chain = m_data->dic_Tasks.Find(activityId);
  return chain ? chain->Get() : nullptr;
}

const NewActivityTaskData* NewActivityTaskControl::Chain(int activityId) const { return Data(activityId); }

TaskList* NewActivityTaskControl::GetNewActivityTasks() {
  NewActivityTaskData* chain = Data(CurrentActivityId());
  return chain ? &chain->unlockTaskIds : nullptr;
}

int NewActivityTaskControl::GetCompleteTaskCount() const {
  const NewActivityTaskData* chain = Data(CurrentActivityId());
  return chain ? static_cast<int>(chain->completeTaskIds.size()) : 0;
}

int NewActivityTaskControl::GetAllTaskCount() const {
  const NewActivityTaskData* chain = Data(CurrentActivityId());
  return chain ? static_cast<int>(chain->taskIds.size()) : 0;
}

bool NewActivityTaskControl::IsHasTaskDatas() const { return IsHasTaskDatas(CurrentActivityId()); }

bool NewActivityTaskControl::IsHasTaskDatas(int activityId) const {
  const NewActivityTaskData* chain = Data(activityId);
  return chain && !chain->taskIds.empty();
}

Ptr<TaskModel> NewActivityTaskControl::GetTaskModel(int activityId, int taskId) const {
  const NewActivityTaskData* chain = Data(activityId);
  if (!chain) return nullptr;
  // A task model keeps its id as text, so the number is turned into text before comparing. Only
  // open tasks are searched: a completed task gives null, just like one that was never unlocked.
  const std::string id = ToText(taskId);
  for (const Ptr<TaskModel>& task : chain->unlockTaskIds) {
    if (task && task->taskId == id) return task;
  }
  return nullptr;
}

TaskAimType NewActivityTaskControl::GetTaskAimType(std::string_view taskId) {
  if (taskId.empty() || taskId == "-1") return TaskAimType::None;
  const std::optional<int> id = TryParseInt(taskId);
  // Ids that are not numbers, and rows whose TaskAim is not one, give None instead of failing.
  if (!id) return TaskAimType::None;
  const std::optional<int> aim = TryParseInt(Row(*id).Get("TaskAim"));
  return aim ? TaskAimFromTable(*aim) : TaskAimType::None;
}

// The life of an activity.

void NewActivityTaskControl::OnActivityOpen(int activityId, ActivityState state) {
  // A chain is created once. When the same activity reports START again, its chain is found and
  // its progress is left alone.
  if (state != ActivityState::START || m_data->dic_Tasks.Contains(activityId)) return;
  const std::vector<int>* ids = tableData.GetTaskIds(activityId);
  if (!ids || ids->empty()) return;
  auto chain = Make<NewActivityTaskData>();
  // The chain enters the map before it is filled, because AddActivityGift and UnlockTaskBySw find
  // it there by the activity's id.
  m_data->dic_Tasks.Add(activityId, chain);
  SetArrow(activityId, false);
  AddActivityGift(activityId);
  for (const int id : *ids) chain->taskIds.push_back(id);
  // Comes after taskIds is filled, since the unlocking walks that list. With kind 1 and id -1 it
  // opens the tasks whose TaskSw is 1 and whose TaskSwPara1 is -1.
  UnlockTaskBySw(activityId, 1, -1);
  SaveNow();
}

// The awards still owed are paid before the chain goes.
void NewActivityTaskControl::OnActivityClose(int activityId, int) {
  NewActivityTaskData* chain = Data(activityId);
  if (!chain) return;
  // The list is copied and emptied before paying, so the debts are already struck off while the
  // awards are handed out.
  const std::vector<int> owed(chain->rewardOwedTaskIds);
  chain->rewardOwedTaskIds.clear();
  for (const int id : owed) NewHomelandTaskControl::PayTaskRewards(kTable, id);
  if (m_data->buyingActivityId == activityId) m_data->buyingActivityId = -1;
  m_data->dic_Tasks.Remove(activityId);
  IsShowArrow.Remove(activityId);
  SaveNow();
}

// Opens the chain's tasks that wait for this kind of event. The callers pass kind 1 for the start,
// 2 for a completed task, 5 for an opened map group and 7 for a new article, with the id of what
// happened.
void NewActivityTaskControl::UnlockTaskBySw(int activityId, int kind, int id) {
  NewActivityTaskData* chain = Data(activityId);
  if (!chain) return;
  std::vector<int> unlocked;
  for (const int taskId : std::vector<int>(chain->taskIds)) {
    const TableRow row = Row(taskId);
    if (row.Int("TaskSw", 0) != kind) continue;
    const int para = row.Int("TaskSwPara1", -1);
    // A TaskSwPara1 of -1 accepts any id. A task with TaskSw 2 and TaskSwPara1 12 opens when task
    // 12 completes; with -1 it opens when any task of the chain does.
    if (para != id && para != -1) continue;
    // Events repeat, so a task that is already open or completed is passed over and cannot enter
    // the chain twice.
    if (GetTaskModel(activityId, taskId) || Holds(chain->completeTaskIds, taskId)) continue;
    unlocked.push_back(taskId);
    CreateTaskModel(*chain, taskId);
  }
  // The tasks that open with the activity itself are not announced in a window; their story lines
  // can still play.
  if (kind != 1 && !unlocked.empty()) {
    auto model = Make<UINewHomeCreateTaskModel>();
    model->ids = unlocked;
    model->tableName = table_Name;
    model->toCache = true;
    UIManager::GetInstance().Open(UIDefine::UINewHomeCreateTaskView, model);
  }
  for (const int taskId : unlocked) SrartStoryLine(0, taskId);
  // Runs even when nothing was unlocked, so each of these events also recounts the open tasks. It
  // can come back here through CompleteTask; this ends because a completed task leaves the open
  // list and is not opened again.
  SpecialDispose(activityId);
}

void NewActivityTaskControl::CreateTaskModel(NewActivityTaskData& chain, int taskId) {
  auto task = Make<TaskModel>();
  task->taskId = ToText(taskId);
  task->taskType = TaskType::NewActivityTask;
  task->taskAimType = GetTaskAimType(task->taskId);
  task->taskStuta = TaskStuta::Initiated;
  task->taskOwnedNum = 0;
  // Newest first: when tasks 5 and 6 open in that order, the list begins 6, 5.
  chain.unlockTaskIds.insert(chain.unlockTaskIds.begin(), task);
}

// A row has one story line, and its TaskOrder says when it plays: 0 when the task is unlocked, 1
// when it is completed. The callers pass that moment as the order, and a StoryLineId of -1 means
// there is none.
void NewActivityTaskControl::SrartStoryLine(int order, int taskId) {
  const TableRow row = Row(taskId);
  const int story = row.Int("StoryLineId", -1);
  if (row.Int("TaskOrder", 0) != order || story == -1) return;
  auto model = Make<UIDialogBoxModel>(ToText(story), true);
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, model);
}

// What the engine cannot count: articles already on the map, and the days logged in.
void NewActivityTaskControl::SpecialDispose(int activityId) {
  NewActivityTaskData* chain = Data(activityId);
  if (!chain) return;
  const GameServer& server = GameServer::GetInstance();
  // Finished tasks are gathered here and completed after the loop, because CompleteTask takes them
  // out of unlockTaskIds and can lead to a nested call of this method.
  std::vector<int> collected;
  for (const Ptr<TaskModel>& task :
       std::vector<Ptr<TaskModel>>(chain->unlockTaskIds.begin(), chain->unlockTaskIds.end())) {
    const TableRow row = Row(task->TaskIdNumber());
    const int target = row.Int("TaskAimPara4", -1);
    const int aim = IntOf(row, "TaskAim");
    // The count is set, not added to, so it also falls when articles leave the map. With a target
    // of 5, holding 7 gives 5 and holding 3 gives 3.
    if (aim == 3 || aim == 33) {
      const int owned =
          server.spriteStatisticsProxy ? server.spriteStatisticsProxy->GetValidCount(row.Int("TaskAimPara3", -1)) : 0;
      task->taskOwnedNum = std::min(target, owned);
    } else if (aim == 28 && server.loginStatistics) {
      // Login days only raise the count and stop at the target: 4 days against a target of 3 give
      // 3.
      const int days = server.loginStatistics->LoginDays();
      if (task->taskOwnedNum < days) task->taskOwnedNum = std::min(days, target);
    }
    if (task->taskStuta == TaskStuta::Completed || task->taskStuta == TaskStuta::Received) continue;
    // A target of -1 asks for no count, so such a task goes on to be completed.
    if (target != -1 && task->taskOwnedNum < target) continue;
    // The state changes before CompleteTask runs, so a nested call skips this task and leaves it
    // to the outer one to complete.
    task->taskStuta = TaskStuta::Completed;
    collected.push_back(task->TaskIdNumber());
  }
  // Completed in this activity, the one that holds them, whichever is current now.
  for (const int id : collected) CompleteTask(activityId, id);
}

// The engine's message names only the task: it belongs to the activity that holds it unlocked.
void NewActivityTaskControl::OnActivityTaskComplete(int taskId) {
  for (const auto& [activity, chain] : m_data->dic_Tasks) {
    // Returning at the first match also ends the walk over the map, so the loop does not go on
    // after CompleteTask has changed the chain.
    if (GetTaskModel(activity, taskId)) return CompleteTask(activity, taskId);
  }
  SrartStoryLine(1, taskId);
}

void NewActivityTaskControl::CompleteTask(int activityId, int taskId) {
  SrartStoryLine(1, taskId);
  NewActivityTaskData* chain = Data(activityId);
  if (!chain) return;
  const Ptr<TaskModel> task = GetTaskModel(activityId, taskId);
  if (!task) return;
  std::erase(chain->unlockTaskIds, task);
  chain->completeTaskIds.push_back(taskId);
  // The award is only noted here. It is paid later, once, by whichever comes first: PayOwedReward,
  // PayOwedRewards or the close of the activity.
  chain->rewardOwedTaskIds.push_back(taskId);
  // Only the first completed task of a chain turns the arrow on.
  if (chain->completeTaskIds.size() == 1) SetArrow(activityId, true);
  auto model = Make<UINewHomeCompleteTaskModel>();
  model->taskId = taskId;
  model->tableName = table_Name;
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UINewHomeCompleteTaskView, model);
  // Marks the window as already opened, so that ReopenOwedRewards does not open a second one for
  // the same task.
  AppendOnce(taskId);
  Notify(MSG_NEWHOMETASK_NOTIFY_REFRESHITAMGATEVIEW, false, 0.0f, 0);
  // Must follow the move to completeTaskIds: the task is no longer open, and that list is what
  // keeps the unlocking from opening it again. The tasks unlocked here may themselves complete
  // before this call returns.
  UnlockTaskBySw(activityId, 2, taskId);
  // The gift window shows the current activity's gifts: a chain completed away from its activity shows it on entry.
  if (chain->completeTaskIds.size() >= chain->taskIds.size() && activityId == CurrentActivityId()) {
    auto gift = Make<UIModel>();
    gift->toCache = true;
    UIManager::GetInstance().Open(UIDefine::UINewActivityTaskGiftView, gift);
  }
  SaveNow();
}

void NewActivityTaskControl::AppendOnce(int taskId) {
  if (!Holds(reopened, taskId)) reopened.push_back(taskId);
}

void NewActivityTaskControl::OnMapGroupUnlock(int groupId) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const std::optional<int> level = player ? player->GetCurrentLevelID() : std::nullopt;
  // The group id is taken to belong to the current activity's map, so a group opened on another
  // level unlocks nothing here.
  if (!info || !level || *level != info->LevelId) return;
  UnlockTaskBySw(info->Id, 5, groupId);
}

void NewActivityTaskControl::OnArticleCreate(int spriteId) {
  const int activity = CurrentActivityId();
  if (activity == -1) return;
  // The tables name a kind of article, not a single one, so the sprite id is turned into its table
  // id.
  UnlockTaskBySw(activity, 7, GameUtils::GetTableId(spriteId));
}

// Awards owed.

bool NewActivityTaskControl::RewardOwed(int taskId) const {
  return std::ranges::any_of(m_data->dic_Tasks, [&](const auto& entry) {
    // An entry may hold no chain, hence the check before its list is read.
    return entry.second && Holds(entry.second->rewardOwedTaskIds, taskId);
  });
}

bool NewActivityTaskControl::PayOwedReward(int taskId, const RewardOrigin& from) {
  for (auto& [activity, chain] : m_data->dic_Tasks) {
    if (!chain) continue;
    const auto owed = std::ranges::find(chain->rewardOwedTaskIds, taskId);
    if (owed == chain->rewardOwedTaskIds.end()) continue;
    // Struck off before paying, so a second call for the same task finds no debt, returns false
    // and pays nothing. The iterator is not used after the erase, and the loop is left right after
    // the payment.
    chain->rewardOwedTaskIds.erase(owed);
    NewHomelandTaskControl::PayTaskRewards(kTable, taskId, from);
    SaveNow();
    return true;
  }
  return false;
}

void NewActivityTaskControl::ReopenOwedRewards(int activityId) {
  const NewActivityTaskData* chain = Data(activityId);
  if (!chain) return;
  for (const int id : std::vector<int>(chain->rewardOwedTaskIds)) {
    // One window per task: ids in this list were opened before and are skipped. The list is not
    // among the saved fields, so after a restart the windows of unpaid awards can open again.
    if (Holds(reopened, id)) continue;
    reopened.push_back(id);
    auto model = Make<UINewHomeCompleteTaskModel>();
    model->taskId = id;
    model->tableName = table_Name;
    model->toCache = true;
    UIManager::GetInstance().Open(UIDefine::UINewHomeCompleteTaskView, model);
  }
}

// Forgets that the window was opened, so that the next ReopenOwedRewards opens it again if the
// award is still owed.
void NewActivityTaskControl::ShowAgain(int taskId) { std::erase(reopened, taskId); }

void NewActivityTaskControl::ReopenAllOwedRewards() {
  // Goes through every saved activity, not only the current one.
  for (const int activity : m_data->dic_Tasks.Keys()) ReopenOwedRewards(activity);
}

void NewActivityTaskControl::PayOwedRewards() {
  bool paid = false;
  for (auto& [activity, chain] : m_data->dic_Tasks) {
    if (!chain || chain->rewardOwedTaskIds.empty()) continue;
    // As on closing, the debts are cleared from the chain before the awards are handed out.
    const std::vector<int> owed(chain->rewardOwedTaskIds);
    chain->rewardOwedTaskIds.clear();
    for (const int id : owed) NewHomelandTaskControl::PayTaskRewards(kTable, id);
    paid = true;
  }
  // One write covers all the chains, and none is made when nothing was owed.
  if (paid) SaveNow();
}

// The gifts.

void NewActivityTaskControl::AddActivityGift(int activityId) {
  NewActivityTaskData* chain = Data(activityId);
  if (!chain) return;
  auto left = Make<NewActivityGiftData>();
  // The choice is made once, when the chain is created, and its id is saved: reaching the level or
  // opening the group later does not change the gifts. Position 1 is the left gift and 2 the right
  // one.
  left->giftId = shopTableData.GetLeftGiftId(activityId);
  auto right = Make<NewActivityGiftData>();
  right->giftId = shopTableData.GetRightGiftId(activityId);
  chain->gifts.Set(1, left);
  chain->gifts.Set(2, right);
}

const NewActivityTaskShopItemData* NewActivityTaskControl::GiftRow(int position) const {
  const NewActivityTaskData* chain = Data(CurrentActivityId());
  const Ptr<NewActivityGiftData>* gift = chain ? chain->gifts.Find(position) : nullptr;
  // Null when there is no current chain, no gift at that position or no table row for the gift's
  // id.
  return gift && *gift ? shopTableData.GeteShopItemData((*gift)->giftId) : nullptr;
}

bool NewActivityTaskControl::GiftReceived(int position) const {
  const NewActivityTaskData* chain = Data(CurrentActivityId());
  const Ptr<NewActivityGiftData>* gift = chain ? chain->gifts.Find(position) : nullptr;
  return gift && *gift && (*gift)->isReceived;
}

void NewActivityTaskControl::BuyRightGift() {
  const NewActivityTaskShopItemData* row = GetRightShopItemData();
  if (!row || GetRightGiftIsReceived()) return;
  // Noted and saved before the payment starts, so that a purchase which succeeds after a restart
  // still finds the activity it was made in.
  m_data->buyingActivityId = CurrentActivityId();
  SaveNow();
  PayProxy::PayCoin(row->PayType, row->PayPrice, row->AppleshopID, BI::ObtainPath{0}, false);
}

// A purchase is granted to the activity it was bought in, also when it comes back with no activity current; a gift
// that was received already is not delivered again.
void NewActivityTaskControl::OnBuyActivityGiftSuccess(int position) {
  int activity = CurrentActivityId();
  // For the paid gift the noted activity goes before the current one: bought in activity 7 and
  // confirmed while 9 is current, it goes to 7. If no chain is found for the noted id, the current
  // activity is used.
  if (position == 2 && Data(m_data->buyingActivityId)) activity = m_data->buyingActivityId;
  NewActivityTaskData* chain = Data(activity);
  if (!chain) return;
  UIManager& views = UIManager::GetInstance();
  // The message window closes before the gift is checked, so it also goes away when the gift turns
  // out to be received already.
  if (const Ptr<UIBaseView> window = views.GetPanelView(UIDefine::UINewActivityTaskGiftMsgView);
      window && window->IsOpen()) {
    views.Close(UIDefine::UINewActivityTaskGiftMsgView);
  }
  const Ptr<NewActivityGiftData>* gift = chain->gifts.Find(position);
  if (!gift || !*gift || (*gift)->isReceived) return;
  const NewActivityTaskShopItemData* row = shopTableData.GeteShopItemData((*gift)->giftId);
  if (!row) return;
  // The free gift needs the whole chain completed: with 3 of 5 tasks done nothing is given. The
  // paid gift does not depend on progress.
  if (position == 1 && chain->completeTaskIds.size() < chain->taskIds.size()) return;
  (*gift)->isReceived = true;
  // The pending purchase is settled here, and the save below writes this and the received mark
  // together with the goods.
  if (position == 2) m_data->buyingActivityId = -1;
  SendGift(position, *row);
  SaveNow();
}

// Currencies into the wallet, articles into the mailbox of their map; each flies from its icon when the gift window
// is open, and is given without a flight when it is not.
void NewActivityTaskControl::SendGift(int position, const NewActivityTaskShopItemData& row) {
  const Ptr<UINewActivityTaskGiftView> window =
      UIManager::GetInstance().GetPanelView<UINewActivityTaskGiftView>(UIDefine::UINewActivityTaskGiftView);
  const bool shown = window && window->IsOpen();
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  const GameServer& server = GameServer::GetInstance();
  for (int slot = 0; slot < 5; ++slot) {
    const NewActivityTaskShopItemRewardData& reward = row.rewardDatas[slot];
    // Slots without an article or a quantity are unused places of the row and are skipped.
    if (reward.TypeID <= 0 || reward.Quantity <= 0) continue;
    // The start of the flight is worked out only when the window is open and there is a camera;
    // otherwise it stays empty and the flights below are left out.
    const std::optional<Vec3> screen =
        shown && camera ? std::optional<Vec3>(camera->WorldToScreenPoint(window->GetPosition(position, slot)))
                        : std::nullopt;
    if (TableDatas::HasTokenID(reward.TypeID)) {
      if (screen)
        Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t{reward.TypeID}, reward.Quantity, *screen, Action<float>());
      // The amount is booked whether or not the flight was shown: the message above is given only
      // the icon's place and the figures to animate.
      CoinHelper::OperationNumber(reward.TypeID, reward.Quantity, MonitorOperation::Plus, BI::ObtainPath{0});
      continue;
    }
    const int64_t kind = TableRow("table_sprite", reward.TypeID).Int("Type", 0);
    if (server.mailPost) {
      server.mailPost->SendMailBySprite(reward.Target, reward.TypeID, kind, reward.Quantity,
                                        MailPostData::GetMailBundleID(), kGiftWrap);
    }
    if (screen && server.spriteStatisticsProxy) {
      // The fly message takes a map cell as its start, so the icon's screen point is converted
      // first.
      const Cell cell = MapTransfer::ConvertScreenToCell(Vec2(screen->x, screen->y));
      Notify(MSG_UI_FLY_ITEM, reward.TypeID, kind, reward.Quantity, Action<UIAnimationOutput>(), cell,
             std::string("btn_WorldMap/icon1"), 1.0f);
    }
  }
}

// The chain, the wallet, the stamina pools and the mailbox in one write: what was paid is no longer owed, even after a
// kill.
void NewActivityTaskControl::SaveNow() {
  // A store that awards or gifts come to change belongs in this list too. Left out, it would be
  // written apart from the chain, and a kill in between could keep the debt struck off while the
  // goods are lost.
  SaveTablesNow({GameConstants::STORAGE_TABLE_COIN, GameConstants::STORAGE_TABLE_PHYSICAL,
                 GameConstants::STORAGE_TABLE_WORKERPHYSICAL, GameConstants::STORAGE_TABLE_ACTIVITYWORKERPHYSICAL,
                 GameConstants::STORAGE_TABLE_NEWACTIVITYTASK, GameConstants::STORAGE_TABLE_MAIL});
}

}  // namespace fern
