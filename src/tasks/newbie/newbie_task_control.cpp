/*
 * Keeps the saved state of the newbie chain and decides which of its tasks are unlocked, finished
 * and claimed. Loading, the system-open message and level changes all lead to UnlockTasks, which
 * creates the missing task models and then lets SpecialDispose fill in counts that are already
 * earned. statisticalTasks holds the same shared models as the stage lists, so progress counted
 * through one is seen through the other. The final gift is tracked by a saved flag that is cleared
 * only after the reward has been sent.
 */
#include "tasks/newbie/newbie_task_control.h"

#include <algorithm>

#include "account/login_statistics.h"
#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "persistence/player.h"
#include "progression/messages.h"
#include "progression/views/ui_reward_view_model.h"
#include "shop/grant_save.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tasks/messages.h"
#include "tutorial/views/ui_system_open_icon_fly_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

namespace {

constexpr int kNewbieSystem = 218;
constexpr const char* kTable = "table_task_newbietask";
constexpr const char* kGiftTable = "table_task_newbiereward";

bool Done(const TaskModel& task) {
  return task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received;
}

}  // namespace

void NewbieTaskControlData::ListFields(FieldList& fields) {
  fields.Add("isOpen", isOpen);
  fields.Add("finalGiftOwed", finalGiftOwed);
  fields.Add("AllTaskIds", AllTaskIds);
  fields.Add("taskModels", taskModels);
}

void NewbieTaskControl::FirstCreateData() {
  data->isOpen = false;
  data->finalGiftOwed = false;
  data->AllTaskIds.clear();
  data->taskModels.Clear();
}

void NewbieTaskControl::ParseData() {
  // Has to come first: with the chain open, it is what puts the saved tasks into statisticalTasks
  // for the loop below.
  CompariTable();
  for (const Ptr<TaskModel>& task : statisticalTasks) {
    task->taskType = TaskType::NewBieTask;
    task->taskAimType = GetTaskAimType(task->taskId);
  }
}

void NewbieTaskControl::RegisterEvent() {
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &NewbieTaskControl::DailyTaskSystemOpenFunc});
  subscriptions.Add(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, {this, &NewbieTaskControl::LevelChanged});
}

void NewbieTaskControl::UnregisterEvent() { subscriptions.Clear(); }

TaskAimType NewbieTaskControl::GetTaskAimType(std::string_view taskId) { return TaskAimOfRow(kTable, taskId); }

void NewbieTaskControl::CompariTable() {
  for (const TableRow& row : TableRow::All(kTable)) {
    const int id = row.Id();
    // Only ids not met before are appended, so loading again adds nothing and keeps the order.
    if (std::ranges::find(data->AllTaskIds, id) == data->AllTaskIds.end()) data->AllTaskIds.push_back(id);
  }
  // A closed chain only collects ids; its task models are made once it opens.
  if (data->isOpen) UnlockTasks();
}

void NewbieTaskControl::DailyTaskSystemOpenFunc(int id, int64_t) {
  if (id != kNewbieSystem) return;
  // On an open chain the message brings the icon back and shows a gift still owed; on a closed one
  // it plays the icon's flight and opens the chain.
  if (data->isOpen) {
    Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW, true);
    if (data->finalGiftOwed) SendFinalGift();
  } else {
    UIManager::GetInstance().Open(UIDefine::UISystemOpenIconFlyView,
                                  Make<UISystemOpenIconFlyModel>(Enum_UISystemOpenFlyIcon_Type::NewBie));
    // From here on, level changes and later loads unlock tasks too, since both test this flag.
    data->isOpen = true;
  }
  UnlockTasks();
}

void NewbieTaskControl::SendFinalGift() {
  const Ptr<UIRewardViewModel> model = Make<UIRewardViewModel>();
  model->toCache = true;
  model->animationName = "UIRenovationTaskRewardViewOpen";
  model->soundName = "sound_design_giftsong";
  model->path = static_cast<int>(BI::ObtainPath::完成新手任务);
  for (const TableRow& row : TableRow::All(kGiftTable)) {
    RewardData reward;
    reward.rewardId = row.Int("TaskAward", -1);
    reward.rewardNum = row.Int("TaskAwardAmount", -1);
    model->rewardDatas.push_back(reward);
  }
  model->onRewardSent = {this, [this] {
                           // The debt ends only in this callback, so a popup that never reports
                           // back leaves the gift owed. The flag is cleared before the save so
                           // that the stored newbie table no longer owes it.
                           data->finalGiftOwed = false;
                           SaveTablesNow({GameConstants::STORAGE_TABLE_COIN, GameConstants::STORAGE_TABLE_NEWBIETASK});
                         }};
  Notify(MSG_NOTIFY_UIREWARDVIEW_SHOW_REWARD, model);
}

// The levels passed in are ignored, as UnlockTasks reads the current one itself.
void NewbieTaskControl::LevelChanged(int, int) {
  if (data->isOpen) UnlockTasks();
}

// An id whose row has left the table stays in the list of ids met, but unlocks nothing.
void NewbieTaskControl::UnlockTasks() {
  const int level = HeroicInstanceLevelOr(1);
  // Walks a copy, so the loop does not depend on the stored list staying unchanged.
  for (const int id : std::vector<int>(data->AllTaskIds)) {
    const TableRow row(kTable, id);
    if (!row) continue;
    const int stage = row.Int("TaskSwPara1", 0);
    // TaskSwPara1 is both the level required and the key of the stage list. At level 3, rows with
    // 1, 2 and 3 go into lists 1, 2 and 3, while a row with 4 waits.
    if (level >= stage) CreateDailytaskDatas(id, stage);
  }
  // Runs after the tasks are created, so a new one at once gets credit for articles already owned
  // and days already logged in.
  SpecialDispose();
}

void NewbieTaskControl::CreateDailytaskDatas(int taskId, int level) {
  TaskList& stage = data->taskModels.GetOrAdd(level);
  // A task that already exists is left alone, so its progress survives the repeated unlocking.
  if (!ContainsTaskModel(level, taskId)) {
    auto task = Make<TaskModel>();
    task->taskId = ToText(taskId);
    task->taskType = TaskType::NewBieTask;
    task->taskAimType = GetTaskAimType(task->taskId);
    stage.push_back(task);
  }
  // Also needed when nothing was created, because this is how tasks restored from the save get
  // into statisticalTasks.
  AddStatisticalTask();
}

bool NewbieTaskControl::ContainsTaskModel(int level, int taskId) const {
  const TaskList* stage = data->taskModels.Find(level);
  return stage && std::ranges::any_of(*stage, [&](const Ptr<TaskModel>& t) { return t->TaskIdNumber() == taskId; });
}

void NewbieTaskControl::AddStatisticalTask() {
  for (const auto& [stage, tasks] : data->taskModels) {
    for (const Ptr<TaskModel>& task : tasks) {
      // Adds the shared pointer, not a copy, and skips ids already listed so that no task is
      // counted twice.
      if (!StatisticalContainsTask(task->TaskIdNumber())) statisticalTasks.push_back(task);
    }
  }
}

bool NewbieTaskControl::StatisticalContainsTask(int taskId) const {
  return std::ranges::any_of(statisticalTasks, [&](const Ptr<TaskModel>& t) { return t->TaskIdNumber() == taskId; });
}

// Owned counts follow the loaded map; without one, as while the stores load, they are left as they are. Login days
// only ever raise a count; without the login record they too are left alone.
void NewbieTaskControl::SpecialDispose() {
  const Ptr<SpriteStatisticsProxy>& statistics = GameServer::GetInstance().spriteStatisticsProxy;
  const Ptr<LoginStatistics>& logins = GameServer::GetInstance().loginStatistics;
  for (auto& [stage, tasks] : data->taskModels) {
    for (const Ptr<TaskModel>& task : tasks) {
      const TableRow row(kTable, task->taskId);
      if (!row) continue;
      const int target = row.Int("TaskAimPara4", 0);
      if (task->taskAimType == TaskAimType::ArticleOwned && statistics) {
        // The count is capped at the target and may fall again. With a target of 5, owning 8 gives
        // 5, and owning 2 later gives 2.
        task->taskOwnedNum = std::min(statistics->GetValidCount(row.Int("TaskAimPara3", 0), false), target);
      }
      if (task->taskAimType == TaskAimType::LoginTotalDays && logins) {
        const int days = logins->LoginDays();
        // With a target of 7 and 9 login days, a count of 4 becomes 7, and later runs leave it at
        // 7.
        if (task->taskOwnedNum < days) task->taskOwnedNum = std::min(days, target);
      }
      // A finished task keeps its state even if its count has dropped, and a received one must not
      // return to Completed, which would make it claimable again. No message or BI event is sent
      // from here.
      if (!Done(*task) && task->taskOwnedNum >= target) task->taskStuta = TaskStuta::Completed;
    }
  }
}

// A stage not yet unlocked has no list and so is not complete.
bool NewbieTaskControl::LevelAllTaskIsComplete(int levelId) const {
  const TaskList* stage = data->taskModels.Find(levelId);
  return stage &&
         std::ranges::all_of(*stage, [](const Ptr<TaskModel>& t) { return t->taskStuta == TaskStuta::Received; });
}

// One locked stage is enough to make this false, so the whole chain counts as done only when
// stages 1 to kStages are all unlocked and claimed.
bool NewbieTaskControl::NewBieAllTaskIsComplete() const {
  for (int stage = 1; stage <= kStages; ++stage) {
    if (!LevelAllTaskIsComplete(stage)) return false;
  }
  return true;
}

bool NewbieTaskControl::LevelIsHasCanReceived(int levelId) const {
  const TaskList* stage = data->taskModels.Find(levelId);
  // Completed means finished but not yet claimed; Received tasks no longer match.
  return stage &&
         std::ranges::any_of(*stage, [](const Ptr<TaskModel>& t) { return t->taskStuta == TaskStuta::Completed; });
}

bool NewbieTaskControl::NewBieHasCanReceived() const {
  for (int stage = 1; stage <= kStages; ++stage) {
    if (LevelIsHasCanReceived(stage)) return true;
  }
  return false;
}

int NewbieTaskControl::GetReceivedTaskCount() const {
  return static_cast<int>(std::ranges::count_if(
      statisticalTasks, [](const Ptr<TaskModel>& t) { return t->taskStuta == TaskStuta::Received; }));
}

// Counts claimed and unclaimed finished tasks alike, unlike GetReceivedTaskCount, which leaves out
// the unclaimed ones.
int NewbieTaskControl::GetCompleteAndReceivedTaskCount() const {
  return static_cast<int>(std::ranges::count_if(statisticalTasks, [](const Ptr<TaskModel>& t) { return Done(*t); }));
}

void NewbieTaskControl::NotifyNewBieBI(std::string_view taskId, int award) {
  BIParameters parameters;
  parameters.Set("taskid", std::string(taskId));
  // Includes the reported task only if its state was set before this call.
  parameters.Set("taskcount", ToText(GetCompleteAndReceivedTaskCount()));
  parameters.Set("taskaward", ToText(award));
  Notify(MSG_BI_EVENT, std::string("newuser_task"), parameters);
}

void NewbieTaskControl::NotifyTaskTab(int type) {
  BIParameters parameters;
  parameters.Set("tab", ToText(type));
  Notify(MSG_BI_EVENT, std::string("task_tab"), parameters);
}

}  // namespace fern
