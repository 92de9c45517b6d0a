/*
 * Carries decoration tasks from waiting, through unlocked, to completed, and hands out their
 * rewards. Opening a task group fills the waiting list, and a task unlocks once all its switches
 * are true. Completing one runs at once or waits for its story's signal or an avatar choice, with
 * the task id and price held in members meanwhile. Payment comes first, then the lists, then the
 * save. A reward stays on the owed list until its popup reports it credited, and the clover spent
 * so far decides which stage rewards are due.
 */
#include "homeland/renovation/renovation_task_control.h"

#include <algorithm>

#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/states/game_control.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_mediator.h"
#include "hud/messages.h"
#include "map/messages.h"
#include "outpost/signal_type.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "progression/views/ui_reward_view_model.h"
#include "shop/grant_save.h"
#include "sprites/renovation/sprite_helper_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

constexpr char kProcessTable[] = "table_design_process";
constexpr char kRewardOpenAnimation[] = "UIRenovationTaskRewardViewOpen";
constexpr char kRewardSound[] = "sound_design_giftsong";
constexpr int kArrowTutorialEvent = 1019;

template <class List>
void AppendOnce(List& list, int id) {
  if (std::ranges::find(list, id) == list.end()) list.push_back(id);
}

template <class List>
bool EraseFirst(List& list, int id) {
  const auto found = std::ranges::find(list, id);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

// Gives three entries in every case, one a slot: slot 2 reads TaskAward2 and TaskAwardAmount2.
std::vector<RewardData> Rewards(const TableRow& row) {
  std::vector<RewardData> rewards;
  for (int slot = 1; slot <= 3; ++slot) {
    rewards.push_back(
        {.rewardId = row.Int(Format("TaskAward{0}", slot)), .rewardNum = row.Int(Format("TaskAwardAmount{0}", slot))});
  }
  return rewards;
}

}  // namespace

// The queued reward ids and the queued stage are not listed here, so they last one run only. That
// is what lets a reward still owed be handed out again in a later run.
void RenovationTaskControlData::ListFields(FieldList& fields) {
  fields.Add("WaitUnlockTaskIds", WaitUnlockTaskIds);
  fields.Add("UnLockedTaskIds", UnLockedTaskIds);
  fields.Add("CompleteTaskIds", CompleteTaskIds);
  fields.Add("SpendFourLeafNum", SpendFourLeafNum);
  fields.Add("RewardReceivStage", RewardReceivStage);
  fields.Add("WaitSendRewardIds", WaitSendRewardIds);
}

RenovationTaskControl::RenovationTaskControl() = default;

void RenovationTaskControl::FirstCreateData() {
  m_data->WaitUnlockTaskIds.Clear();
  m_data->UnLockedTaskIds.clear();
  m_data->CompleteTaskIds.clear();
  m_data->WaitSendRewardIds.clear();
  m_data->SpendFourLeafNum = 0;
  m_data->RewardReceivStage = 1;
}

// The target stage is not saved. It is worked out again from the clover spent, so it must follow
// any load or change of that sum.
void RenovationTaskControl::ParseData() { rewardTargetStage = tableData.GetStage(m_data->SpendFourLeafNum); }

void RenovationTaskControl::RegisterEvent() {
  subscriptions.Add(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, {this, &RenovationTaskControl::OnOpenTaskGroup});
  subscriptions.Add(MSG_MAP_GROUP_UNLOCK, {this, &RenovationTaskControl::OnMapGroupUnlock});
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, {this, &RenovationTaskControl::OnReceiveSignal});
  subscriptions.Add(MSG_RENOVATION_AVATAR_CONFIRM, {this, &RenovationTaskControl::OnAvatarConfirm});
  subscriptions.Add(MSG_RENOVATION_AVATAR_CANCLE, {this, &RenovationTaskControl::OnAvatarCancel});
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &RenovationTaskControl::SetTutorialArrow});
}

void RenovationTaskControl::UnregisterEvent() { subscriptions.Clear(); }

// Each group's tasks start waiting; a task whose only switch is kind 1 unlocks in the same evaluation.
void RenovationTaskControl::OnOpenTaskGroup(int scheduleId) {
  // A TaskGID of "3&4" opens groups 3 and 4.
  const std::string groups = TableRow(kProcessTable, scheduleId).Text("TaskGID");
  for (const std::string_view piece : Split(groups, '&')) {
    const int groupId = ParseInt(piece);
    for (const int taskId : groupTableData.GetIds(groupId).Keys()) {
      // A group opened again (its stage started once more after a restart) keeps what its tasks have come to.
      if (m_data->WaitUnlockTaskIds.Contains(taskId) || Contains(m_data->UnLockedTaskIds, taskId) ||
          Contains(m_data->CompleteTaskIds, taskId)) {
        continue;
      }
      StorageDictionary<int, bool>& switches = m_data->WaitUnlockTaskIds.Add(taskId, {});
      const std::string kinds = TableRow(taskTableName, taskId).Text("TaskSw");
      for (const std::string_view kind : Split(kinds, '&')) {
        const int k = ParseInt(kind);
        // A TaskSw of "1&2" gives kind 1 true and kind 2 false, so the task goes on waiting for
        // kind 2.
        switches.Add(k, k == 1);
      }
    }
  }
  // The pair -1, -1 stands for no real event. The call is made for the evaluation at its end,
  // which unlocks tasks whose switches are already true.
  UnlockTaskByTaskSw(-1, -1);
}

void RenovationTaskControl::OnMapGroupUnlock(int groupId) {
  // A group unlocked while the game is in another state sets no switch here.
  if (GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_RENOVATION) UnlockTaskByTaskSw(5, groupId);
}

// Turns on one kind of switch for the waiting tasks whose TaskSwPara1 equals the id, then
// evaluates them all. With 2 and 17, a task waiting on kind 2 with parameter 17 has that switch
// set, while one with parameter 18 is left alone.
void RenovationTaskControl::UnlockTaskByTaskSw(int taskSwId, int currentId) {
  taskSwIds.Clear();
  for (const auto& [taskId, switches] : m_data->WaitUnlockTaskIds) {
    for (const int kind : switches.Keys()) {
      if (kind != taskSwId) continue;
      if (TableRow(taskTableName, taskId).Int("TaskSwPara1", 0) == currentId)
        taskSwIds.GetOrAdd(taskId).push_back(kind);
    }
  }
  // The switches are set only after the walk above, so the waiting map is not written while it is
  // being iterated.
  for (const auto& [taskId, kinds] : taskSwIds) {
    StorageDictionary<int, bool>& switches = m_data->WaitUnlockTaskIds.At(taskId);
    for (const int kind : kinds) switches.Set(kind, true);
  }
  UnlockTask();
}

void RenovationTaskControl::UnlockTask() {
  unlockIds.clear();
  for (const auto& [taskId, switches] : m_data->WaitUnlockTaskIds) {
    // A task with no switches at all passes too, since all_of is true for an empty range.
    if (std::ranges::all_of(switches.Values(), [](bool satisfied) { return satisfied; })) unlockIds.push_back(taskId);
  }
  // Going backwards while inserting at the front keeps the batch in order: with 7 unlocked already
  // and 11 and 12 new, 12 goes in first, then 11, giving 11, 12, 7.
  for (auto id = unlockIds.rbegin(); id != unlockIds.rend(); ++id) {
    m_data->WaitUnlockTaskIds.Remove(*id);
    m_data->UnLockedTaskIds.insert(m_data->UnLockedTaskIds.begin(), *id);
  }
  if (!unlockIds.empty()) Notify(MSG_RENOVATIONTASK_NOYIFY_UNLOCKNEWTASK, unlockIds);
}

// The price is kept in needNum, which CompeteTask reads. Above 0 it is charged, 0 charges nothing,
// and -1 also leaves the spent total alone. With a timeline, both members stay set until the
// story's completion signal or an avatar choice settles the task.
void RenovationTaskControl::TaskComplete(int taskId, int num) {
  currentWaitCompleteTaskId = taskId;
  needNum = num;
  const std::string timeline = TableRow(taskTableName, taskId).Text("Timeline");
  if (timeline.empty() || timeline == "-1") {
    CompeteTask(taskId, true);
    currentWaitCompleteTaskId = -1;
    needNum = -1;
    return;
  }
  PlayerTimeLine(timeline);
}

void RenovationTaskControl::PlayerTimeLine(const std::string& timelineName) {
  // Stored before the message goes out, so that a completion signal sent while the message is
  // being handled already finds the name to match.
  currentPlayingTimelineName = timelineName;
  SendAllUnlockHudNotify(false);
  Notify(MSG_RENOVATION_PLAY_STORY, timelineName);
}

// Paid first: the detail popup tested the clover, but a story or a chooser may have let it be spent since, and a
// completion that cannot be paid completes nothing. The reward stays owed, in the save,
// until its popup has credited it.
void RenovationTaskControl::CompeteTask(int taskId, bool isSend) {
  if (needNum > 0 && !CoinHelper::OperationNumber(GameConstants::GAMEOBJECT_FIGURE_RENOVATION_CLOVER, needNum,
                                                  MonitorOperation::Minus, BI::ObtainPath{0})) {
    Logger::LogError(
        Format("RenovationTaskControl CompeteTask: task {0} cannot be paid its {1} clover", taskId, needNum));
    SendAllUnlockHudNotify(true);
    return;
  }
  SendHudNotify(false, taskId);
  SendOperationNotify(taskId);
  // Recorded as owed before the popup opens, because crediting the reward takes the id off this
  // list.
  AppendOnce(m_data->WaitSendRewardIds, taskId);
  if (isSend) SendTaskReward(taskId);
  // With 10 spent and a price of 3, the total becomes 13 and the target stage is looked up again
  // for 13.
  if (needNum != -1) {
    m_data->SpendFourLeafNum += needNum;
    rewardTargetStage = tableData.GetStage(m_data->SpendFourLeafNum);
  }
  EraseFirst(m_data->UnLockedTaskIds, taskId);
  AppendOnce(m_data->CompleteTaskIds, taskId);
  // Saved after the lists and the total have changed, so the payment, the completion and the owed
  // reward are written together.
  SaveNow();
  Notify(MSG_RENOVATIONTASK_NOYIFY_REFRESHTASKGATE);
  // An avatar confirmation passes false. The popup, the kind 2 switches and the completion message
  // then wait for SendAllReward, at the next completion signal.
  if (isSend) {
    UnlockTaskByTaskSw(2, taskId);
    Notify(MSG_TASK_NOTIFY_RENOVATIONTASKCOMPLETE, taskId);
  }
  SendRenovationTaskCompleteBI(taskId, needNum == -1 ? 0 : needNum);
}

void RenovationTaskControl::OnReceiveSignal(const std::string& storyName, SignalType type, const std::string& param1,
                                            const std::string&, const std::string&) {
  if (type == SignalType::任务卡片) {
    UIManager::GetInstance().Open(UIDefine::UIRenovationNewTaskView, Make<UILevelModel>(ParseInt(param1)));
    return;
  }
  if (type != SignalType::MarkOfComplete) return;
  SendAllUnlockHudNotify(true);
  // Any story's completion signal brings the marks back and hands out owed rewards, but only the
  // story started for the waiting task completes it.
  if (currentWaitCompleteTaskId != -1 && currentPlayingTimelineName == storyName) {
    CompeteTask(currentWaitCompleteTaskId, true);
    currentWaitCompleteTaskId = -1;
    needNum = -1;
    currentPlayingTimelineName.clear();
  }
  // Runs after the completion above, whose reward is then already queued and is skipped. A task
  // confirmed through an avatar gets its reward from here.
  SendAllReward();
}

void RenovationTaskControl::OnAvatarConfirm(int, int, int taskId) {
  // The test for ids below 1 matters: -1 would otherwise equal the idle value of the waiting id
  // and pass as a match.
  if (taskId < 1 || taskId != currentWaitCompleteTaskId) return;
  CompeteTask(taskId, false);
  // The marks go off again, even if a failed payment has just turned them on. The completion
  // signal restores them.
  SendAllUnlockHudNotify(false);
  currentWaitCompleteTaskId = -1;
  needNum = -1;
}

// Nothing is paid and the task stays unlocked. With the waiting id cleared, a later completion
// signal from the same story does not complete it.
void RenovationTaskControl::OnAvatarCancel(int, int taskId) {
  if (taskId < 1 || taskId != currentWaitCompleteTaskId) return;
  SendAllUnlockHudNotify(true);
  currentWaitCompleteTaskId = -1;
  needNum = -1;
}

void RenovationTaskControl::SetTutorialArrow(int id, bool isShow) {
  if (id == kArrowTutorialEvent) isTutorialArrow = isShow;
}

// An owed reward is handed out once a run: its popup credits it, or a later run's popup does.
void RenovationTaskControl::SendAllReward() {
  // Walks a copy, since crediting a reward erases its id from the owed list.
  for (const int taskId : std::vector<int>(m_data->WaitSendRewardIds)) {
    // The skip also keeps the kind 2 switches and the completion message from being repeated for a
    // reward still in its popup.
    if (std::ranges::find(queuedRewardIds, taskId) != queuedRewardIds.end()) continue;
    SendTaskReward(taskId);
    UnlockTaskByTaskSw(2, taskId);
    Notify(MSG_TASK_NOTIFY_RENOVATIONTASKCOMPLETE, taskId);
  }
  SendStageReward();
}

void RenovationTaskControl::SendTaskReward(int taskId) {
  if (std::ranges::find(queuedRewardIds, taskId) != queuedRewardIds.end()) return;
  queuedRewardIds.push_back(taskId);
  auto model = Make<UIRewardViewModel>();
  model->rewardDatas = Rewards(TableRow(taskTableName, taskId));
  model->toCache = true;
  model->onRewardSent = {this, [this, taskId] { OnTaskRewardCredited(taskId); }};
  // The tutorial is triggered by the popup closing, the crediting by onRewardSent, so neither
  // callback stands in for the other.
  model->onCloseRewardView = {
      this, [taskId] { Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::RENOVATION_TASK_REWARD, taskId, 0); }};
  UIManager::GetInstance().Open(UIDefine::UIRenovationTaskRewardView, model);
}

// Every stage below the target is due, and once all are reached, every stage of the table. One waits at a time.
void RenovationTaskControl::SendStageReward() {
  const int stage = m_data->RewardReceivStage;
  const int target = rewardTargetStage == -1 ? tableData.PastLastStage() : rewardTargetStage;
  // With stage 2 next and a target of 4, stage 2 is queued now and stage 3 by a later call, once 2
  // is credited. At 4 nothing is due.
  if (queuedStage != -1 || stage >= target || !tableData.datas.Contains(stage)) return;
  queuedStage = stage;
  auto model = Make<UIRewardViewModel>();
  model->animationName = kRewardOpenAnimation;
  model->soundName = kRewardSound;
  model->rewardDatas = Rewards(TableRow("table_design_taskreward", stage));
  model->toCache = true;
  model->onRewardSent = {this, [this, stage] { AddReceiveStage(stage); }};
  UIManager::GetInstance().Open(UIDefine::UIRenovationTaskRewardView, model);
}

void RenovationTaskControl::OnTaskRewardCredited(int taskId) {
  EraseFirst(m_data->WaitSendRewardIds, taskId);
  std::erase(queuedRewardIds, taskId);
  SaveNow();
}

void RenovationTaskControl::AddReceiveStage(int stage) {
  // Moves on only from the stage that was credited, so a second report for stage 3 leaves the
  // counter at 4.
  if (m_data->RewardReceivStage == stage) m_data->RewardReceivStage = stage + 1;
  queuedStage = -1;
  SaveNow();
}

// Finds the sprite that bears the task's mark: position type 2 takes the first sprite with the
// table id, type 1 the furnishing on the puddle. If none is found, the message still goes out with
// sprite id -1.
void RenovationTaskControl::SendHudNotify(bool isShow, int taskID) {
  if (taskID == -1) return;
  const TableRow row(taskTableName, taskID);
  const int positionType = row.Int("PositionType", 0);
  const int positionId = row.Int("PositionID", -1);
  int spriteId = -1;
  GameServer& server = GameServer::GetInstance();
  if (positionType == 2 && server.spriteHelperProxy) {
    const std::vector<Ptr<ISprite>> sprites = server.spriteHelperProxy->GetSpritesWithTableId(positionId);
    if (!sprites.empty()) spriteId = sprites.front()->SpriteID();
  } else if (positionType == 1 && server.renovationMediator) {
    spriteId = server.renovationMediator->GetSprite(positionId);
  }
  const int use = row.Int("TaskUse", 0);
  const int icon = use == 1 ? 470 : use == 2 ? 427 : -1;
  Notify(MSG_HUD_NOTIFYHUD_ICON_MARK_RENOVATION, isShow, spriteId, icon, RenovationMarkType::HideRedPoint,
         Action<>{this, [taskID] {
                    UIManager::GetInstance().Open(UIDefine::UIRenovationTaskMsgView, Make<UILevelModel>(taskID));
                  }});
}

void RenovationTaskControl::SendAllUnlockHudNotify(bool isShow) {
  // The copy keeps the walk valid should a receiver of the message change the unlocked list.
  for (const int taskId : std::vector<int>(m_data->UnLockedTaskIds)) SendHudNotify(isShow, taskId);
}

void RenovationTaskControl::SendOperationNotify(int taskID) {
  const int operation = TableRow(taskTableName, taskID).Int("Operation", -1);
  if (operation != -1) Notify(MSG_PUDDLE_OPREATE_BY_TABLE, operation);
}

void RenovationTaskControl::SendRenovationTaskCompleteBI(int taskId, int count) {
  m_parameters.Clear();
  m_parameters.Add("task_id", ToText(taskId));
  m_parameters.Add("clover_num", ToText(count));
  Notify(MSG_BI_EVENT, std::string("design_task_complete"), m_parameters);
}

// Text that is not a number, an id without a table row and a task already unlocked are ignored. An
// accepted id goes to the front, like a newly unlocked batch.
void RenovationTaskControl::AddUnlockTaskId(std::string_view taskId) {
  const std::optional<int> id = TryParseInt(taskId);
  if (!id || !TableRow(taskTableName, *id)) return;
  if (std::ranges::find(m_data->UnLockedTaskIds, *id) != m_data->UnLockedTaskIds.end()) return;
  m_data->UnLockedTaskIds.insert(m_data->UnLockedTaskIds.begin(), *id);
  Notify(MSG_RENOVATIONTASK_NOYIFY_REFRESHTASKGATE);
}

bool RenovationTaskControl::RenovationTaskIsComplete(int taskId) const {
  return std::ranges::find(m_data->CompleteTaskIds, taskId) != m_data->CompleteTaskIds.end();
}

// A group with no task ids counts as complete.
bool RenovationTaskControl::RenovationTaskGroupIsComplete(int groupId) const {
  return std::ranges::all_of(groupTableData.GetIds(groupId).Keys(),
                             [this](int taskId) { return RenovationTaskIsComplete(taskId); });
}

// Returns a copy, with the most recently unlocked batch first.
std::vector<int> RenovationTaskControl::CurrentOnGoingTasks() const {
  return std::vector<int>(m_data->UnLockedTaskIds.begin(), m_data->UnLockedTaskIds.end());
}

// The currencies and the tasks in one write: the clover paid goes with the task it completed, and a reward credited
// with the record that it is no longer owed.
void RenovationTaskControl::SaveNow() {
  SaveTablesNow({GameConstants::STORAGE_TABLE_COIN, GameConstants::STORAGE_TABLE_RENOVATIONTASK});
}

}  // namespace fern
