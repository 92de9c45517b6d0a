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

constexpr int kNewHomeLevel = 9998;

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
  Init();
}

TaskSystem::~TaskSystem() = default;

void TaskSystem::Init() {
  levelTaskStatistical->Init();
  outpostTaskStatistical->Init();
  dailyTaskStatistical->Init();
  passTaskStatistical->Init();
  newHomeTaskStatistical->Init();
  newbieTaskStatistical->Init();
  newActivityTaskStatistical->Init();

  using enum TaskAimType;
  Subscriptions& s = subscriptions;
  s.Add(MSG_TASK_NOTIFYTASK_ADDED, {this, &TaskSystem::OnTaskAdded});
  s.Add(MSG_TASK_NOTIFYTASK_MERGED, {this, &TaskSystem::OnTaskMerged});
  s.Add(MSG_TASK_NOTIFYTASK_ARTICLE_COUNT_CHANGED, {this, &TaskSystem::OnTaskOwnerSpriteNum});
  s.Add(MSG_TASK_NOTIFYTASK_USED, {this, [this](int sprite) { CountSprite(Aim(Used), sprite); }});
  s.Add(MSG_TASK_NOTIFYTASK_COLLECTED,
        {this, [this](int sprite, bool own) { CountSprite(Aim(Collected), sprite, own); }});
  s.Add(MSG_TASK_NOTIFYTASK_BUILT, {this, [this](int sprite, bool own) { CountSprite(Aim(Built), sprite, own); }});
  s.Add(MSG_TASK_NOTIFYTASK_TRIGGER_CLICK_DROP, {this, [this](int sprite) { CountSprite(Aim(ClickDrop), sprite); }});
  s.Add(MSG_TASK_NOTIFY_MAPEVENT, {this, [this](int event) { Count(Aim(MapEvent), event); }});
  s.Add(MSG_TASK_NOTIFYTASK_CELLOWNER, {this, [this](int cells) { Count(Aim(CellOwned), -1, cells); }});
  s.Add(MSG_TASK_NOTIFYTASK_CELLTREATED, {this, &TaskSystem::OnTaskCellTreated});
  s.Add(MSG_TASK_NOTIFYTASK_BUBBLECLICKED, {this, [this](int sprite) { CountSprite(Aim(BubbleClicked), sprite); }});
  s.Add(MSG_TASK_NOTIFYTASK_KILLED_BY_TIME, {this, [this](int sprite) { CountSprite(Aim(KilledByTime), sprite); }});
  s.Add(MSG_TASK_NOTIFYTASK_SCOREADDED, {this, [this](int score) { Count(Aim(ScoreAdded), -1, score); }});
  s.Add(MSG_TASK_NOTIFYTASK__KILLED, {this, [this](int sprite, bool own) { CountSprite(Aim(BeKilled), sprite, own); }});
  s.Add(MSG_TASK_NOTIFYTASK_COMBOREACTION, {this, [this](int id, int combo) { Count(Aim(ComboReaction), id, combo); }});
  s.Add(MSG_TASK_NOTIFYTASK_TRIGGER_CLICK_OUTPUT,
        {this, [this](int sprite) { CountSprite(Aim(ClickOutput), sprite); }});
  s.Add(MSG_TASK_NOTIFYTASK_INLAY, {this, [this](int id) { Count(Aim(Inlay), id); }});
  s.Add(MSG_MAP_GROUP_UNLOCK, {this, [this](int group) { Count(Aim(UnlockClouds), group); }});
  s.Add(MSG_TASK_NOTIFYTASK_LOP_ONCE, {this, &TaskSystem::OnTaskFell});
  s.Add(MSG_TASK_NOTIFYTASK_FF_BUILD_NO_BUILD, {this, &TaskSystem::OnTaskConsumeGoblin});
  s.Add(MSG_TASK_NOTIFYTASK_MIRACLE_REAP, {this, [this](int sprite) { CountSprite(Aim(MiracleReap), sprite); }});
  s.Add(MSG_TASK_NOTIFYTASK_BINDINGFB, {this, [this] { Count(Aim(BindingFB), -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_WILDCARD, {this, [this](int) { Count(Aim(UserWildcard), -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_LOGINTOTALDAYS, {this, [this](int days) { Count(Aim(LoginTotalDays), -1, days); }});
  s.Add(MSG_TASK_NOTIFY_COMPLETETASK, {this, &TaskSystem::OnTaskNewHomeComplete});
  s.Add(MSG_TASK_NOTIFYTASK_PLAYPHYSICALDIAL, {this, [this] { Count(Aim(PhysicalDial), -1); }});
  s.Add(MSG_BUILDING_NO_BIND_DONE, {this, [this](int sprite) { CountSprite(Aim(CompleteBuild), sprite); }});
  s.Add(MSG_FAST_FORWARD_WORKER_USING_DONE, {this, [this] { Count(Aim(UseUpGoblin), -1); }});
  s.Add(MSG_ARTICLE_NORMAL, {this, [this](int, int tableId) { Count(Aim(ArticleToNormal), tableId); }});
  s.Add(MSG_TASK_NOTIFYTASK_ACTIVITYORDERCOMPLETE,
        {this, [this](int order) { Count(Aim(ActivityCompleteOrder), order); }});
  s.Add(MSG_ORDER_STATE_CHANGE, {this, [this](int, OrderState state) {
                                   if (state == OrderState::COMPLETE) Count(Aim(CompleteOrder), -1, 1);
                                 }});
  s.Add(MSG_TASK_NOTIFYTASK_COMPLETELEVEL, {this, [this] { Count(Aim(CompleteLevel), -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_BUYINSHOP, {this, [this] { Count(Aim(BuyInShop), -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_RECEIVEDEPITAPH, {this, [this] { Count(Aim(ReceiveEpitape), -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_ALLCLEAR, {this, [this] { Count(Aim(AllClearDailyTask), -1, -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_GETCURRENCY,
        {this, [this](int amount, int64_t type) { OnTaskCurrency(Aim(GetCurrency), amount, type); }});
  s.Add(MSG_TASK_NOTIFYTASK_USECURRENCY,
        {this, [this](int amount, int64_t type) { OnTaskCurrency(Aim(UseCurrency), amount, type); }});
  s.Add(MSG_TASK_NOTIFYTASK_PLAYADTIMES, {this, [this] { Count(Aim(PlayAdTimes), -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_CLICK_FLOTAGE, {this, [this] { Count(Aim(ClickFlotage), -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_USERWORKER, {this, [this] { Count(Aim(UseWorker), -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_FEED, {this, [this](int) { Count(Aim(Feed), -1); }});
  s.Add(MSG_TASK_NOTIFYTASK_LEVELCOMPLETE, {this, &TaskSystem::PauseTask});
}

void TaskSystem::SetSceneManager(const Ptr<SceneManager>& scene) {
  levelTaskStatistical->SetSceneManager(scene);
  outpostTaskStatistical->SetSceneManager(scene);
}

void TaskSystem::SetTaskData(int levelId) {
  levelTaskStatistical->GetTaskData(levelId);
  outpostTaskStatistical->GetTaskData(levelId);
  dailyTaskStatistical->GetTaskData(levelId);
  passTaskStatistical->GetTaskData(levelId);
  newHomeTaskStatistical->GetTaskData(levelId);
  newbieTaskStatistical->GetTaskData(levelId);
  newActivityTaskStatistical->GetTaskData(levelId);
}

void TaskSystem::RefreshTaskProgrress(const TaskProgress& event) {
  if (dailyTaskStatistical->StoreIsOpen()) dailyTaskStatistical->RefreshTaskProgrress(event);
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  if (pass && pass->PassTaskEnable()) passTaskStatistical->RefreshTaskProgrress(event);
  newHomeTaskStatistical->RefreshTaskProgrress(event);
  newbieTaskStatistical->RefreshTaskProgrress(event);
  newActivityTaskStatistical->RefreshTaskProgrress(event);
  if (isPause) return;
  levelTaskStatistical->RefreshTaskProgrress(event);
  const int state = GameControl::GetCurrentStateId();
  if (state == 4 || state == 7) outpostTaskStatistical->RefreshTaskProgrress(event);
}

void TaskSystem::Count(int aim, int id, int count, bool isAccord) {
  RefreshTaskProgrress({.taskAimType = static_cast<TaskAimType>(aim), .id = id, .isAccord = isAccord, .count = count});
}

void TaskSystem::CountSprite(int aim, int spriteId, bool isAccord) {
  Count(aim, GameUtils::GetTableId(spriteId), 1, isAccord);
}

void TaskSystem::OnTaskAdded(int spriteId) { CountSprite(Aim(TaskAimType::Added), spriteId); }

void TaskSystem::OnTaskMerged(int tableId, int count, int infected, int serious) {
  RefreshTaskProgrress({.taskAimType = TaskAimType::Merged,
                        .id = tableId,
                        .count = count,
                        .infectedCount = infected,
                        .seriousCount = serious});
}

void TaskSystem::OnTaskOwnerSpriteNum(int spriteId, int count) {
  Count(Aim(TaskAimType::ArticleOwned), GameUtils::GetTableId(spriteId), count);
}

void TaskSystem::OnTaskCellTreated(Cell, CellState before) {
  RefreshTaskProgrress({.taskAimType = TaskAimType::CellTreated, .preState = static_cast<int>(before)});
}

// A felled tree is felled once, and took a worker once.
void TaskSystem::OnTaskFell(int spriteId) {
  CountSprite(Aim(TaskAimType::Fell), spriteId);
  Count(Aim(TaskAimType::UseWorker), -1);
}

void TaskSystem::OnTaskConsumeGoblin(int worker, int) { CountSprite(Aim(TaskAimType::ConsumeGoblin), worker); }

void TaskSystem::OnTaskNewHomeComplete(int levelId, int) {
  if (levelId == kNewHomeLevel) Count(Aim(TaskAimType::CompleteNewHomeTask), -1);
}

void TaskSystem::OnTaskCurrency(int aim, int amount, int64_t type) {
  Count(aim, static_cast<int>(static_cast<uint32_t>(type & 0xffffffff)), amount);
}

void TaskSystem::ChangeUser() {
  Release();
  levelTaskStatistical->Release();
}

void TaskSystem::Release() { subscriptions.Clear(); }

}  // namespace fern
