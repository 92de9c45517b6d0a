/*
 * Runs the level race on the controller's saved record: the start message opens the race's levels,
 * and the close message takes them away with their maps, tasks, results and shop counts, then
 * clears the star ranking. data->activityId names the race, with -1 for none; the level test, the
 * star goal and the window all read it, so it has to stay set until closing has sorted out which
 * levels belong to the race. RegisterEvent ties the two messages to their handlers. Opening ends
 * in a sync, closing in an immediate save as well.
 */
#include <algorithm>

#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "checkin_mail/grant_claims.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "net/net_work_helper.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"
#include "ranking/level_activity_control.h"
#include "ranking/rank_reward_acceptance.h"
#include "shop/grant_save.h"
#include "tasks/task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kRaceType = 5;
constexpr int kTimeout = 5000;
// Ends the walk along ReplacedId in IsRaceLevel even if the table's replacements run in a circle.
// Sixteen steps cover the group's own level and up to fifteen replacements.
constexpr int kLongestReplacement = 16;

Ptr<ActivityBundle> BundleOf(int activityId) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  return activities ? activities->Bundle(activityId) : nullptr;
}

bool IsRace(int activityId) { return TableRow("table_activity", activityId).Int("ActivityType", 0) == kRaceType; }

}  // namespace

void LevelActivityControl::SyncAndMarkRace() { SyncAndMark(static_cast<int>(PlayerProxyType::LevelActivityControl)); }

// The two tables are written together because settling a ranking can turn goods into mail. With
// only one of them stored, a reward could be marked as settled with its mail lost, or be mailed
// and still owed.
void LevelActivityControl::SaveSettled() {
  SyncAndMarkRace();
  SaveTablesNow({GameConstants::STORAGE_TABLE_LEVELACTIVITY, GameConstants::STORAGE_TABLE_MAIL}, true);
}

void LevelActivityControl::RegisterEvent() {
  // Clearing first keeps a second call from handling every message twice.
  subscriptions.Clear();
  // The acceptances of the rankings' rewards that a restart left open.
  if (const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost) {
    mailbox->Claims().SettleWith(ActivityRankRewardTool::kAcceptPath, ActivityRankRewardTool::Settled());
  }
  subscriptions.Add(MSG_ACTIVITY_CHANGE_STATE, {this, &LevelActivityControl::OnActivityOpen});
  subscriptions.Add(MSG_ACTIVITY_DELETE_DATA, {this, &LevelActivityControl::OnActivityClose});
}

void LevelActivityControl::UnregisterEvent() { subscriptions.Clear(); }

// Follows each level of the group through its replacements, since the player's records may stand
// under a replacement's id. If the group lists 10, whose ReplacedId is 20, and 20 has none, both
// 10 and 20 are race levels.
bool LevelActivityControl::IsRaceLevel(int levelId) const {
  if (data->activityId == -1) return false;
  const int group = TableRow("table_activity", data->activityId).Int("LevelGroupId", 0);
  for (int level : levelfromdata.GetAllLevelIDs(group)) {
    for (int step = 0; level != -1 && step < kLongestReplacement; ++step) {
      if (level == levelId) return true;
      level = TableRow("table_level", level).Int("ReplacedId", -1);
    }
  }
  return false;
}

// Idempotent: the message comes again at every start of the game while the race runs.
void LevelActivityControl::OnActivityOpen(int activityId, ActivityState state) {
  if (state != ActivityState::START || !IsRace(activityId)) return;
  // Set before the loop, because SendUnlockBI reports this id.
  data->activityId = activityId;
  const int group = TableRow("table_activity", activityId).Int("LevelGroupId", 0);
  for (const int level : levelfromdata.GetAllLevelIDs(group)) {
    // A level that is already listed or already has a best result is not added again, so a
    // repeated message changes nothing here.
    if (std::ranges::find(data->levelIds, level) == data->levelIds.end() && !Best(level))
      data->levelIds.push_back(level);
    if (TableRow("table_level", level).Int("LockedId", -1) != -1) continue;
    // Asked before UnlockLevelID, so that the event goes out for the first opening and not at
    // every later start of the game. If several levels open at once, NewUnlockLevelId keeps the
    // last.
    if (!LevelActivityLevelIsUnlocked(level)) {
      NewUnlockLevelId = level;
      SendUnlockBI(level);
    }
    UnlockLevelID(level, 0);
  }
  SyncAndMark(static_cast<int>(PlayerProxyType::LevelActivityControl));
}

// Only the race's own levels lose their maps, tasks and records; an ordinary level under way is left as it was.
void LevelActivityControl::OnActivityClose(int activityId, int) {
  if (!IsRace(activityId) || activityId != data->activityId) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // The ids are gathered first, because removing entries from a map while walking it would upset
  // the walk.
  std::vector<int> raceLevels;
  for (const auto& [level, run] : data->ongoingLevelIds) {
    if (IsRaceLevel(level)) raceLevels.push_back(level);
  }
  for (const int level : raceLevels) {
    if (player && player->taskControl) player->taskControl->ResetLevelTask(level);
    StorageManager::GetInstance().RemoveLevelOri(level, false);
    data->ongoingLevelIds.Remove(level);
  }
  std::vector<int> bests;
  for (const auto& [level, best] : data->levelModels) {
    if (IsRaceLevel(level)) bests.push_back(level);
  }
  for (const int level : bests) data->levelModels.Remove(level);
  std::erase_if(data->completedLevelIds, [&](int level) { return IsRaceLevel(level); });
  // From here on IsRaceLevel answers false for every level, so all the sorting by it has to come
  // earlier.
  data->activityId = -1;
  data->levelIds.clear();
  data->unlockedLevelIds.clear();
  data->LevelActivityShopData.Clear();
  // With no map loaded, joined entries that are still owed stay in the list, and the save below
  // keeps them for SettleEnded.
  data->levelRankData->Clear();
  // Clearing the ranking settles what it still owed.
  SaveSettled();
}

// Tells beforehand whether OnActivityClose would throw a level's progress away. It repeats the
// tests made there, so the two have to change together.
bool LevelActivityControl::ResetsOnClose(int activityId, int levelId) const {
  return IsRace(activityId) && activityId == data->activityId && data->ongoingLevelIds.Contains(levelId) &&
         IsRaceLevel(levelId);
}

// Back from a level: the race window waits in the popup queue of the map that has just loaded.
void LevelActivityControl::SetActivityViewOpen() {
  if (LastExitrLevelId == -1 || data->activityId == -1) return;
  const Ptr<ActivityBundle> bundle = BundleOf(data->activityId);
  if (!bundle) return;
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = bundle;
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UILevelActivityView, model);
}

// Goes by the bundle's present state, not by data->activityId alone, which stays set until the
// close message has been handled.
bool LevelActivityControl::ActivityIsStart() const {
  const Ptr<ActivityBundle> bundle = BundleOf(data->activityId);
  return bundle && bundle->ActivityState == ActivityState::START;
}

int LevelActivityControl::TotalNeedStar() const {
  return data->activityId == -1 ? 0 : TableRow("table_activity", data->activityId).Int("StarNumber", 0);
}

void LevelActivityControl::BuyLevelActivityShopOnceTime(int positionID) {
  if (int* bought = data->LevelActivityShopData.Find(positionID)) {
    ++*bought;
  } else {
    data->LevelActivityShopData.Add(positionID, 1);
  }
  SyncAndMark(static_cast<int>(PlayerProxyType::LevelActivityControl));
}

int LevelActivityControl::GetLevelActivityShopBuyTimes(int positionID) const {
  const int* bought = data->LevelActivityShopData.Find(positionID);
  return bought ? *bought : 0;
}

// Posts the totals rather than the gain of one level, and ignores the answer. Nothing is sent
// unless the race is running and its bundle carries ActivityInfo, which supplies the pool id.
void LevelActivityControl::SendStarAndTimeNum() {
  const Ptr<ActivityBundle> bundle = BundleOf(data->activityId);
  if (!bundle || bundle->ActivityState != ActivityState::START || !bundle->ActivityInfo) return;
  const int home = HeroicInstanceLevelOr(0);
  NetWorkHelper::UserPostRequest("activityRankingStarNew/setStar", kTimeout,
                                 {{"pool_id", std::to_string(bundle->ActivityInfo->LineId)},
                                  {"act_id", std::to_string(data->activityId)},
                                  {"star", std::to_string(TotalStar())},
                                  {"play_time_long", std::to_string(TotalMinTime())},
                                  {"level", std::to_string(home)}},
                                 NetWorkHelper::Callback::Unowned([](ConnectStage, const std::string&, int64_t) {}));
}

void LevelActivityControl::SendUnlockBI(int levelId) {
  BIParameters pairs;
  pairs.Add("activityid", ToText(data->activityId));
  pairs.Add("level_id", ToText(levelId));
  Notify(MSG_BI_EVENT, std::string("level_unlock"), pairs);
}

// Works only on a level that has a best result and is either timed or has a first task. The sum is
// capped at three: 1 star plus 5 gives 3, which on a timed level also brings in its replacement.
void LevelActivityControl::GM_AddStarNum(int levelId, int star_Num) {
  LevelActivityControlLevelModel* best = Best(levelId);
  const TableRow row("table_level", levelId);
  const bool timed = row.Int("Type", 0) == 3;
  if (!best || (row.Int("Task1Id", -1) == -1 && !timed)) return;
  best->TotalStarNums = std::min(3, best->TotalStarNums + star_Num);
  if (timed && best->TotalStarNums > 2) ReplaceLevel(levelId);
  SendStarAndTimeNum();
}

}  // namespace fern
