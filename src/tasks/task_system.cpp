/*
 * Turns game messages into task progress. Init subscribes one handler for each message; the
 * handler builds a TaskProgress, mostly through Count or CountSprite, and RefreshTaskProgrress
 * hands it to the keepers of the different kinds of task in turn. The keepers decide which tasks
 * an event moves; this code only chooses which keepers hear it, by their own open state, the pause
 * flag and the current game state. SetSceneManager and SetTaskData pass the open map and level on
 * to the keepers, and Release ends the flow of messages.
 */
#include "tasks/task_system.h"

#include "activitylevel/new_activity_task_statistical.h"
#include "articles/work/messages.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/util/game_utils.h"
#include "map/cell_state.h"
#include "map/messages.h"
#include "merge/messages.h"
#include "newhome/orders/messages.h"
#include "newhome/tasks/new_homeland_task_statistical.h"
#include "outpost/outpost_task_statistical.h"
#include "pass/pass_task_statistical.h"
#include "pass/warnet_passavant.h"
#include "tasks/daily/daily_task_statistical.h"
#include "tasks/messages.h"
#include "tasks/newbie/newbie_task_statistical.h"
#include "tasks/task_control.h"

namespace fern {

namespace {

// The level whose finished tasks count towards CompleteNewHomeTask; see OnTaskNewHomeComplete.
constexpr int kNewHomeLevel = 9998;

// Count and CountSprite take the aim as a number, so the handlers convert it here and Count casts
// it back.
int Aim(TaskAimType aim) { return static_cast<int>(aim); }

}  // namespace

TaskSystem::TaskSystem()
    : levelTaskStatistical(Make<LevelTaskStatistical>()),
      outpostTaskStatistical(Make<OutpostTaskStatistical>()),
      dailyTaskStatistical(Make<DailyTaskStatistical>()),
      passTaskStatistical(Make<PassTaskStatistical>()),
      newHomeTaskStatistical(Make<NewHomelandTaskStatistical>()),
      newbieTaskStatistical(Make<NewbieTaskStatistical>()),
      newActivityTaskStatistical(Make<NewActivityTaskStatistical>()) {
  // Runs in the body, when the member initialisers have already made each keeper that Init uses.
  Init();
}

TaskSystem::~TaskSystem() = default;

// Readies the keepers before the first subscription is added, so that no message can reach a
// keeper that is not initialised. The constructor is its one caller here, and nothing else adds
// these subscriptions, so once Release has cleared them this object stays deaf to messages.
void TaskSystem::Init() {
  levelTaskStatistical->Init();
  outpostTaskStatistical->Init();
  dailyTaskStatistical->Init();
  passTaskStatistical->Init();
  newHomeTaskStatistical->Init();
  newbieTaskStatistical->Init();
  newActivityTaskStatistical->Init();

  Subscriptions& s = subscriptions;
  // Each handler is bound to this object, and its parameters have to fit what the message carries.
  // A new aim needs a handler declared in the header and a line in this list.
  s.Add(MSG_TASK_NOTIFYTASK_ADDED, {this, &TaskSystem::OnTaskAdded});
  s.Add(MSG_TASK_NOTIFYTASK_MERGED, {this, &TaskSystem::OnTaskMerged});
  s.Add(MSG_TASK_NOTIFYTASK_ARTICLE_COUNT_CHANGED, {this, &TaskSystem::OnTaskOwnerSpriteNum});
  s.Add(MSG_TASK_NOTIFYTASK_USED, {this, &TaskSystem::OnTaskUsed});
  s.Add(MSG_TASK_NOTIFYTASK_COLLECTED, {this, &TaskSystem::OnTaskArticleCollected});
  s.Add(MSG_TASK_NOTIFYTASK_BUILT, {this, &TaskSystem::OnTaskArticleBuilt});
  s.Add(MSG_TASK_NOTIFYTASK_TRIGGER_CLICK_DROP, {this, &TaskSystem::OnTaskTriggerClickDrop});
  s.Add(MSG_TASK_NOTIFY_MAPEVENT, {this, &TaskSystem::OnTaskMapEvent});
  s.Add(MSG_TASK_NOTIFYTASK_CELLOWNER, {this, &TaskSystem::OnTaskCellOwner});
  s.Add(MSG_TASK_NOTIFYTASK_CELLTREATED, {this, &TaskSystem::OnTaskCellTreated});
  s.Add(MSG_TASK_NOTIFYTASK_BUBBLECLICKED, {this, &TaskSystem::OnTaskBubbleClicked});
  s.Add(MSG_TASK_NOTIFYTASK_KILLED_BY_TIME, {this, &TaskSystem::OnTaskKilledByTime});
  s.Add(MSG_TASK_NOTIFYTASK_SCOREADDED, {this, &TaskSystem::OnTaskScoreAdded});
  s.Add(MSG_TASK_NOTIFYTASK__KILLED, {this, &TaskSystem::OnTaskBeKilled});
  s.Add(MSG_TASK_NOTIFYTASK_COMBOREACTION, {this, &TaskSystem::OnTaskComboReaction});
  s.Add(MSG_TASK_NOTIFYTASK_TRIGGER_CLICK_OUTPUT, {this, &TaskSystem::OnTaskClickOutput});
  s.Add(MSG_TASK_NOTIFYTASK_INLAY, {this, &TaskSystem::OnTaskInlay});
  s.Add(MSG_MAP_GROUP_UNLOCK, {this, &TaskSystem::OnTaskUnlockClouds});
  s.Add(MSG_TASK_NOTIFYTASK_LOP_ONCE, {this, &TaskSystem::OnTaskFell});
  s.Add(MSG_TASK_NOTIFYTASK_FF_BUILD_NO_BUILD, {this, &TaskSystem::OnTaskConsumeGoblin});
  s.Add(MSG_TASK_NOTIFYTASK_MIRACLE_REAP, {this, &TaskSystem::OnTaskMiracleReap});
  s.Add(MSG_TASK_NOTIFYTASK_BINDINGFB, {this, &TaskSystem::OnTaskBindingFB});
  s.Add(MSG_TASK_NOTIFYTASK_WILDCARD, {this, &TaskSystem::OnTaskUserWildcard});
  s.Add(MSG_TASK_NOTIFYTASK_LOGINTOTALDAYS, {this, &TaskSystem::OnTaskLoginTotal});
  s.Add(MSG_TASK_NOTIFY_COMPLETETASK, {this, &TaskSystem::OnTaskNewHomeComplete});
  s.Add(MSG_TASK_NOTIFYTASK_PLAYPHYSICALDIAL, {this, &TaskSystem::OnTaskPhysicalDial});
  s.Add(MSG_BUILDING_NO_BIND_DONE, {this, &TaskSystem::OnTaskCompleteBuild});
  s.Add(MSG_FAST_FORWARD_WORKER_USING_DONE, {this, &TaskSystem::OnTaskUseUpGoblin});
  s.Add(MSG_ARTICLE_NORMAL, {this, &TaskSystem::OnTaskArticleNormal});
  s.Add(MSG_TASK_NOTIFYTASK_ACTIVITYORDERCOMPLETE, {this, &TaskSystem::OnTaskActivityOrderComplete});
  s.Add(MSG_ORDER_STATE_CHANGE, {this, &TaskSystem::OnTaskCompleteOrder});
  s.Add(MSG_TASK_NOTIFYTASK_COMPLETELEVEL, {this, &TaskSystem::OnTaskCompleteLevel});
  s.Add(MSG_TASK_NOTIFYTASK_BUYINSHOP, {this, &TaskSystem::OnTaskBuyInShop});
  s.Add(MSG_TASK_NOTIFYTASK_RECEIVEDEPITAPH, {this, &TaskSystem::OnTaskReceivedEpitaph});
  s.Add(MSG_TASK_NOTIFYTASK_ALLCLEAR, {this, &TaskSystem::OnTaskAllClear});
  s.Add(MSG_TASK_NOTIFYTASK_GETCURRENCY, {this, &TaskSystem::OnTaskGetCurrency});
  s.Add(MSG_TASK_NOTIFYTASK_USECURRENCY, {this, &TaskSystem::OnTaskUseCurrency});
  s.Add(MSG_TASK_NOTIFYTASK_PLAYADTIMES, {this, &TaskSystem::OnTaskPlayAd});
  s.Add(MSG_TASK_NOTIFYTASK_CLICK_FLOTAGE, {this, &TaskSystem::OnTaskClickFlogate});
  s.Add(MSG_TASK_NOTIFYTASK_USERWORKER, {this, &TaskSystem::OnTaskUseWorker});
  s.Add(MSG_TASK_NOTIFYTASK_FEED, {this, &TaskSystem::OnTaskFeed});
  // The end of a level only sets the pause flag. Level and outpost tasks then stand still while
  // the other kinds go on counting.
  s.Add(MSG_TASK_NOTIFYTASK_LEVELCOMPLETE, {this, &TaskSystem::PauseTask});
}

// Only the level and outpost keepers are given the scene. They are also the two that a pause
// silences in RefreshTaskProgrress.
void TaskSystem::SetSceneManager(const Ptr<SceneManager>& scene) {
  levelTaskStatistical->SetSceneManager(scene);
  outpostTaskStatistical->SetSceneManager(scene);
}

// Every keeper gets the same level id, including the -1 used outside a map, and looks up its own
// list from it.
void TaskSystem::SetTaskData(int levelId) {
  levelTaskStatistical->GetTaskData(levelId);
  outpostTaskStatistical->GetTaskData(levelId);
  dailyTaskStatistical->GetTaskData(levelId);
  passTaskStatistical->GetTaskData(levelId);
  newHomeTaskStatistical->GetTaskData(levelId);
  newbieTaskStatistical->GetTaskData(levelId);
  newActivityTaskStatistical->GetTaskData(levelId);
}

// The order of the lines is the rule here: whatever stands above the pause check still counts
// during a pause, whatever stands below it does not. A keeper added to this method must be put on
// the right side of that check.
void TaskSystem::RefreshTaskProgrress(const TaskProgress& event) {
  if (dailyTaskStatistical->StoreIsOpen()) dailyTaskStatistical->RefreshTaskProgrress(event);
  // The pass may be absent, so it is tested for null before it is asked whether its tasks are
  // enabled.
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  if (pass && pass->PassTaskEnable()) passTaskStatistical->RefreshTaskProgrress(event);
  newHomeTaskStatistical->RefreshTaskProgrress(event);
  newbieTaskStatistical->RefreshTaskProgrress(event);
  newActivityTaskStatistical->RefreshTaskProgrress(event);
  // Leaves before the level and outpost keepers, and so freezes only those two.
  if (isPause) return;
  levelTaskStatistical->RefreshTaskProgrress(event);
  const int state = GameControl::GetCurrentStateId();
  // Outpost tasks hear an event only in these two game states; in any other state it is dropped
  // for them, not kept for later.
  if (state == 4 || state == 7) outpostTaskStatistical->RefreshTaskProgrress(event);
}

// The common way in for events with one id and one amount. An id of -1 goes with events that name
// no article or other target. For example, OnTaskInlay(12) arrives here with id 12 and the default
// count of 1, while OnTaskScoreAdded(50) arrives with id -1 and count 50.
void TaskSystem::Count(int aim, int id, int count, bool isAccord) {
  RefreshTaskProgrress({.taskAimType = static_cast<TaskAimType>(aim), .id = id, .isAccord = isAccord, .count = count});
}

// Handlers are told of one sprite on the map, but the progress carries a table id, so the sprite
// is looked up first. The count is fixed at 1, one sprite for each event.
void TaskSystem::CountSprite(int aim, int spriteId, bool isAccord) {
  Count(aim, GameUtils::GetTableId(spriteId), 1, isAccord);
}

void TaskSystem::OnTaskAdded(int spriteId) { CountSprite(Aim(TaskAimType::Added), spriteId); }

// The message already carries a table id, so no sprite is looked up. The infected and serious
// counts travel beside the whole count in a single event, which is why this does not go through
// Count.
void TaskSystem::OnTaskMerged(int tableId, int count, int infected, int serious) {
  RefreshTaskProgrress({.taskAimType = TaskAimType::Merged,
                        .id = tableId,
                        .count = count,
                        .infectedCount = infected,
                        .seriousCount = serious});
}

// The count comes from the message and not from CountSprite's fixed 1.
void TaskSystem::OnTaskOwnerSpriteNum(int spriteId, int count) {
  Count(Aim(TaskAimType::ArticleOwned), GameUtils::GetTableId(spriteId), count);
}

// Which cell was treated does not matter here, only the state it had before. The id and the count
// keep the defaults of TaskProgress.
void TaskSystem::OnTaskCellTreated(Cell, CellState before) {
  RefreshTaskProgrress({.taskAimType = TaskAimType::CellTreated, .preState = static_cast<int>(before)});
}

// A felled tree is felled once, and took a worker once.
void TaskSystem::OnTaskFell(int spriteId) {
  CountSprite(Aim(TaskAimType::Fell), spriteId);
  Count(Aim(TaskAimType::UseWorker), -1);
}

// Only the worker is counted; the second argument, the building, is ignored.
void TaskSystem::OnTaskConsumeGoblin(int worker, int) { CountSprite(Aim(TaskAimType::ConsumeGoblin), worker); }

// The message comes with a level id, and tasks finished on any other level are passed over.
void TaskSystem::OnTaskNewHomeComplete(int levelId, int) {
  if (levelId == kNewHomeLevel) Count(Aim(TaskAimType::CompleteNewHomeTask), -1);
}

// The currency type takes the place of the id. Only its low 32 bits are kept: a type of
// 0x100000005 becomes 5, and -1 is still -1 after the cut. The amount becomes the count.
void TaskSystem::CountCurrency(int aim, int amount, int64_t type) {
  Count(aim, static_cast<int>(static_cast<uint32_t>(type & 0xffffffff)), amount);
}

void TaskSystem::OnTaskUsed(int spriteId) { CountSprite(Aim(TaskAimType::Used), spriteId); }

void TaskSystem::OnTaskArticleCollected(int spriteId, bool isAccord) {
  CountSprite(Aim(TaskAimType::Collected), spriteId, isAccord);
}

void TaskSystem::OnTaskArticleBuilt(int spriteId, bool isAccord) {
  CountSprite(Aim(TaskAimType::Built), spriteId, isAccord);
}

void TaskSystem::OnTaskTriggerClickDrop(int spriteId) { CountSprite(Aim(TaskAimType::ClickDrop), spriteId); }

void TaskSystem::OnTaskMapEvent(int eventId) { Count(Aim(TaskAimType::MapEvent), eventId); }

// The argument is an amount of cells and not an id, so it goes into the count.
void TaskSystem::OnTaskCellOwner(int cells) { Count(Aim(TaskAimType::CellOwned), -1, cells); }

void TaskSystem::OnTaskBubbleClicked(int spriteId) { CountSprite(Aim(TaskAimType::BubbleClicked), spriteId); }

void TaskSystem::OnTaskKilledByTime(int spriteId) { CountSprite(Aim(TaskAimType::KilledByTime), spriteId); }

void TaskSystem::OnTaskScoreAdded(int score) { Count(Aim(TaskAimType::ScoreAdded), -1, score); }

void TaskSystem::OnTaskBeKilled(int spriteId, bool isAccord) {
  CountSprite(Aim(TaskAimType::BeKilled), spriteId, isAccord);
}

// The length of the combo is the count: a combo of 3 is one event with count 3, not three events.
void TaskSystem::OnTaskComboReaction(int tableId, int comboTimes) {
  Count(Aim(TaskAimType::ComboReaction), tableId, comboTimes);
}

void TaskSystem::OnTaskClickOutput(int spriteId) { CountSprite(Aim(TaskAimType::ClickOutput), spriteId); }

void TaskSystem::OnTaskInlay(int tableId) { Count(Aim(TaskAimType::Inlay), tableId); }

void TaskSystem::OnTaskUnlockClouds(int groupId) { Count(Aim(TaskAimType::UnlockClouds), groupId); }

void TaskSystem::OnTaskMiracleReap(int spriteId) { CountSprite(Aim(TaskAimType::MiracleReap), spriteId); }

void TaskSystem::OnTaskBindingFB() { Count(Aim(TaskAimType::BindingFB), -1); }

void TaskSystem::OnTaskUserWildcard(int) { Count(Aim(TaskAimType::UserWildcard), -1); }

// The days go into the count, so an event with 7 days carries 7 and not 1.
void TaskSystem::OnTaskLoginTotal(int days) { Count(Aim(TaskAimType::LoginTotalDays), -1, days); }

void TaskSystem::OnTaskPhysicalDial() { Count(Aim(TaskAimType::PhysicalDial), -1); }

void TaskSystem::OnTaskCompleteBuild(int spriteId) { CountSprite(Aim(TaskAimType::CompleteBuild), spriteId); }

void TaskSystem::OnTaskUseUpGoblin() { Count(Aim(TaskAimType::UseUpGoblin), -1); }

// Uses the table id from the message and leaves the sprite id aside, so no lookup is needed.
void TaskSystem::OnTaskArticleNormal(int, int tableId) { Count(Aim(TaskAimType::ArticleToNormal), tableId); }

void TaskSystem::OnTaskActivityOrderComplete(int orderId) { Count(Aim(TaskAimType::ActivityCompleteOrder), orderId); }

// Orders report every change of state through this message; only the change to COMPLETE counts, as
// one order without an id.
void TaskSystem::OnTaskCompleteOrder(int, OrderState state) {
  if (state == OrderState::COMPLETE) Count(Aim(TaskAimType::CompleteOrder), -1, 1);
}

void TaskSystem::OnTaskCompleteLevel() { Count(Aim(TaskAimType::CompleteLevel), -1); }

void TaskSystem::OnTaskBuyInShop() { Count(Aim(TaskAimType::BuyInShop), -1); }

void TaskSystem::OnTaskReceivedEpitaph() { Count(Aim(TaskAimType::ReceiveEpitape), -1); }

void TaskSystem::OnTaskAllClear() { Count(Aim(TaskAimType::AllClearDailyTask), -1, -1); }

void TaskSystem::OnTaskGetCurrency(int amount, int64_t type) {
  CountCurrency(Aim(TaskAimType::GetCurrency), amount, type);
}

void TaskSystem::OnTaskUseCurrency(int amount, int64_t type) {
  CountCurrency(Aim(TaskAimType::UseCurrency), amount, type);
}

void TaskSystem::OnTaskPlayAd() { Count(Aim(TaskAimType::PlayAdTimes), -1); }

void TaskSystem::OnTaskClickFlogate() { Count(Aim(TaskAimType::ClickFlotage), -1); }

void TaskSystem::OnTaskUseWorker() { Count(Aim(TaskAimType::UseWorker), -1); }

void TaskSystem::OnTaskFeed(int) { Count(Aim(TaskAimType::Feed), -1); }

// The subscriptions go first, so that no message is handed on to the level keeper once it has been
// released.
void TaskSystem::ChangeUser() {
  Release();
  levelTaskStatistical->Release();
}

// Stops the messages only. The keepers stay alive, and a direct call of RefreshTaskProgrress would
// still reach them.
void TaskSystem::Release() { subscriptions.Clear(); }

}  // namespace fern
