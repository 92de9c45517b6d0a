/*
 * Fetches the list of timed activities, keeps a bundle in memory for those in progress and moves
 * each bundle from PRE through START and REWARD to CLOSE. A list reaches CheckActivity, which
 * builds the bundles and starts their timers; from then on the timers change the phases and later
 * lists leave existing bundles alone. Bundles share their records with the player's saved data, so
 * a change made through a bundle must be followed by Save. A closed activity loses its record and,
 * for some types, its map, but not while the player is still on that map.
 */
#include "activities/operational_activities.h"

#include <nlohmann/json.hpp>

#include "activities/activity_reply.h"
#include "activities/messages.h"
#include "activities/views/ui_activity_model.h"
#include "ads_analytics/messages.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "core/time/scheduler.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "net/net_work_helper.h"
#include "persistence/levels/game_storage_helper.h"
#include "persistence/player.h"
#include "persistence/save_soon.h"
#include "ranking/level_activity_control.h"
#include "ranking/score_rank_storage_proxy.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/popups/ui_waiting_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Json = nlohmann::json;
using activity_reply::Envelope;
using namespace GameConstants;

constexpr int kTimeout = 5000;
constexpr int kAccepted = 200;
// The scheduler counts in milliseconds, so this is ten minutes. Phase times are in seconds and are
// multiplied by 1000 before they reach it.
constexpr int64_t kRequestEvery = 600000;
constexpr char kEndTip[] = "活动结束提示key";

// The three home maps: an activity held on one of them never resets it.
bool IsHomeMap(int levelId) {
  return levelId == PetsEdenLevelID || levelId == HeroicInstanceLevelID || levelId == HomeLandLevelID;
}

// Null while there is no player, so callers must check it. The two helpers below then answer that
// nothing was received.
ScoreRankStorageProxy* Rankings() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->scoreRankStorageProxy.Get() : nullptr;
}

bool ScoreRewardReceived(int activityId) {
  ScoreRankStorageProxy* rankings = Rankings();
  return rankings && rankings->IsRewardReceived(activityId);
}

bool RaceRewardReceived(int activityId) {
  ScoreRankStorageProxy* rankings = Rankings();
  return rankings && rankings->IsRaceRewardReceived(activityId);
}

// Logs an informational post's answer.
NetWorkHelper::Callback Report(Object* owner, std::string name, Action<> onSuccess = nullptr) {
  return {owner, [name = std::move(name), onSuccess](ConnectStage stage, const std::string& text, int64_t) {
            // Wait brings no answer yet; logging here would report a failure before the outcome is
            // known.
            if (stage == ConnectStage::Wait) return;
            int code = -1;
            if (stage == ConnectStage::Success) {
              if (const std::optional<Json> reply = Envelope(text)) code = activity_reply::CodeOf(*reply);
            }
            // The logged word speaks only of the connection: a refused post still logs " Success
            // ", with the refusing code beside it. onSuccess needs both the connection and an
            // accepted code. The code stays -1 when no readable reply came.
            const bool success = stage == ConnectStage::Success;
            Logger::LogWarning(name, success ? " Success " : " Failed ", code);
            if (success && code == kAccepted && onSuccess) onSuccess();
          }};
}

// The arrival window of each type and phase; none where the table has a dash.
std::optional<std::string_view> ArrivalWindow(const ActivityBundle& bundle) {
  const int id = bundle.ActivityInfo->Id;
  switch (bundle.ActivityInfo->ActivityType) {
    case ActivityType::LEVEL:
      if (bundle.ActivityState == ActivityState::PRE) return UIDefine::UIActivityPreView;
      if (bundle.ActivityState == ActivityState::START) return UIDefine::UIActivityStartView;
      if (bundle.ActivityState == ActivityState::REWARD) return UIDefine::UIActivityRewardView;
      break;
    case ActivityType::RANK:
      // The ranking window serves only to collect the reward, so it is not offered again once that
      // was received. The race below has the same rule for its reward phase, but also opens while
      // running.
      if (bundle.ActivityState == ActivityState::REWARD && !ScoreRewardReceived(id)) return UIDefine::UIScoreRankView;
      break;
    case ActivityType::BUFF:
      if (bundle.ActivityState != ActivityState::CLOSE) return UIDefine::UIActivityBuffStartView;
      break;
    case ActivityType::CASUAL:
      if (bundle.ActivityState == ActivityState::PRE || bundle.ActivityState == ActivityState::START)
        return UIDefine::UIActivityCasualStartView;
      if (bundle.ActivityState == ActivityState::REWARD) return UIDefine::UIActivityCasualRewardView;
      break;
    case ActivityType::RACE:
      if (bundle.ActivityState == ActivityState::START) return UIDefine::UILevelActivityView;
      if (bundle.ActivityState == ActivityState::REWARD && !RaceRewardReceived(id))
        return UIDefine::UILevelActivityView;
      break;
    case ActivityType::ORDER:
      if (bundle.ActivityState == ActivityState::START) return UIDefine::UIActivityOrderStartView;
      break;
  }
  return std::nullopt;
}

}  // namespace

// Records.

void OrderData::ListFields(FieldList& fields) {
  fields.Add("orderId", orderId);
  fields.Add("orderPeopleId", orderPeopleId);
  fields.Add("orderIndex", orderIndex);
  fields.Add("needId", needId);
  fields.Add("needCount", needCount);
  fields.Add("orderUnlock", orderUnlock);
}

void ActivityData::ListFields(FieldList& fields) {
  fields.Add("activityId", activityId);
  fields.Add("activityScore", activityScore);
  fields.Add("completeTaskCount", completeTaskCount);
  fields.Add("hateReward", hateReward);
  fields.Add("repurchase", repurchase);
  fields.Add("bettingCount", bettingCount);
  fields.Add("isVip", isVip);
  fields.Add("doublleList", doublleList);
  fields.Add("firstPlay", firstPlay);
  fields.Add("isInit", isInit);
  fields.Add("orderList", orderList);
  fields.Add("tiersOwed", tiersOwed);
  fields.Add("stagesOwed", stagesOwed);
  fields.Add("hiddenOwed", hiddenOwed);
}

void OperationalActivitieData::ListFields(FieldList& fields) {
  fields.Add("refreshTimeStamp", refreshTimeStamp);
  fields.Add("displayCount", displayCount);
  fields.Add("activityDatas", activityDatas);
  fields.Add("vipToPay", vipToPay);
}

// Not a pure lookup: an unknown id gets a fresh record that is saved with the others. To look
// without creating one, search activityDatas, as DeleteClosed does.
ActivityData& OperationalActivitieData::Get(int activityId) { return *GetPtr(activityId); }

// The pointer returned is the one held in the map, so whoever keeps it edits the saved record
// itself.
Ptr<ActivityData> OperationalActivitieData::GetPtr(int activityId) {
  if (const Ptr<ActivityData>* found = activityDatas.Find(activityId)) return *found;
  const Ptr<ActivityData> made = Make<ActivityData>();
  made->activityId = activityId;
  activityDatas.Add(activityId, made);
  return made;
}

// The manager.

OperationalActivities::OperationalActivities() {
  subscriptions.Add(MSG_ACTIVITY_GET_SCORE, {this, &OperationalActivities::OnGetScore});
  subscriptions.Add(MSG_ACTIVITY_ADD_NEW_SCORE, {this, &OperationalActivities::OnGetCasualScore});
  subscriptions.Add(MSG_ACTIVITY_ADD_RANK_SCORE, {this, &OperationalActivities::OnGetRankScore});
  subscriptions.Add(MSG_ACTIVITY_ADD_ORDER_SCORE, {this, &OperationalActivities::OnGetOrderScore});
  subscriptions.Add(MSG_ACTIVITY_COMPLETE_TASK, {this, &OperationalActivities::OnCompleteTask});
  subscriptions.Add(MSG_ACTIVITY_VIP, {this, &OperationalActivities::OnGetVip});
  subscriptions.Add(MSG_ACTIVITY_ORDER_UNLOCK, {this, &OperationalActivities::OnActivityOrderUnlock});
  subscriptions.Add(MSG_ACTIVITY_ORDER_VIEW, {this, &OperationalActivities::OnActivityOrderView});
  subscriptions.Add(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, {this, &OperationalActivities::LevelChanged});
  subscriptions.Add(MSG_GAME_NOTIFY_CURRENTSTATE, {this, &OperationalActivities::OnModeEntered});
  Scheduler& scheduler = Scheduler::GetInstance();
  // The arguments are delay, interval and count, where a count of 0 repeats without end. The
  // timer's first request therefore comes only after ten minutes; LevelChanged can ask sooner.
  requestSchedulerId = scheduler.Schedule(kRequestEvery, kRequestEvery, 0, {this, [this](int) { RequestActivity(); }},
                                          TimeType::LocalTimeIngorePause);
  // The check marks what the orders ask for from what they ask now, so of the seconds caught up in one pass after a
  // time away only the last needs to mark: the others' marks would be drawn over before any frame showed them.
  updateSchedulerId = scheduler.Schedule(1000, 1000, 0,
                                         {this,
                                          [this](int) {
                                            if (!Scheduler::GetInstance().FiresAgainInThisPass(updateSchedulerId))
                                              ActivityUpdate();
                                          }},
                                         TimeType::LocalTimeIngorePause);
}

OperationalActivities::~OperationalActivities() = default;

// Forgets what belongs to the former player, including the shared ActivityConfig and the closes
// still waiting for a map to be left. With the subscriptions cleared, this object hears no more
// messages. A phase timer that fires afterwards finds no bundle for its id and returns.
void OperationalActivities::ChangeUser() {
  currentBundle = nullptr;
  listHeard = false;
  hiddenOwedAtLoad.clear();
  stagesOwedAtLoad.clear();
  closedOnTheOpenMap.Clear();
  activityBundles.Clear();
  activityBuff.Clear();
  consoleBuff.Clear();
  ActivityConfig::ClearConfig();
  subscriptions.Clear();
}

void OperationalActivities::ParseData() {
  // A bundle that a purchase reached before the list did.
  for (int id : data->vipToPay) data->GetPtr(id);
  // These sets are a snapshot of the debts found at loading; a reward that comes to be owed later
  // in play does not enter them here. Tiers and stages share one set.
  hiddenOwedAtLoad.clear();
  stagesOwedAtLoad.clear();
  for (const auto& [id, record] : data->activityDatas) {
    if (!record->hiddenOwed.empty()) hiddenOwedAtLoad.insert(id);
    if (!record->stagesOwed.empty() || !record->tiersOwed.empty()) stagesOwedAtLoad.insert(id);
  }
}

// Points and tokens come with play on the map: they are written with it, a moment after.
void OperationalActivities::Save() {
  SyncAndMark(STORAGE_TABLE_OPERATIONALACTIVITIES);
  SaveAfterPlay();
}

// Queries.

Ptr<ActivityData> OperationalActivities::_CurActivityData() const {
  return currentBundle ? currentBundle->ActivityData : nullptr;
}

Ptr<ActivityInfo> OperationalActivities::_CurActivityInfo() const {
  return currentBundle ? currentBundle->ActivityInfo : nullptr;
}

int64_t OperationalActivities::_LeftTime() const { return currentBundle ? currentBundle->LeftTime : 0; }

// An activity without a bundle is in no state at all, so asking for CLOSE also gives false for it.
bool OperationalActivities::IsActivityState(int activityId, ActivityState state) const {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  return bundle && bundle->ActivityState == state;
}

// Reads the configured schedule rather than the bundles, so it can be asked about a moment other
// than now. The schedule is in seconds, so the milliseconds are divided first: 90500 is looked up
// as 90.
std::vector<int> OperationalActivities::GetPreLoadActivityLevel(int64_t milliseconds) const {
  std::vector<int> levels;
  for (const auto& [id, info] : ActivityConfig::activityInfos) {
    if (info->ActivityType == ActivityType::LEVEL && info->IsInState(ActivityState::START, milliseconds / 1000))
      levels.push_back(info->LevelId);
  }
  return levels;
}

// A level or casual activity that is played on a map of its own leaves that map to be made afresh; the home maps are
// never reset.
bool OperationalActivities::ResetsOnClose(const ActivityInfo& info, int levelId) {
  // Whether a race resets its map is decided by the level activity control; without a player or
  // that control the answer is no.
  if (info.ActivityType == ActivityType::RACE) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    return player && player->levelActivityControl && player->levelActivityControl->ResetsOnClose(info.Id, levelId);
  }
  // Ranking, buff and order activities never reset a map, even when their LevelId is the one asked
  // about.
  const bool ownMap = info.ActivityType == ActivityType::LEVEL || info.ActivityType == ActivityType::CASUAL;
  return ownMap && !IsHomeMap(info.LevelId) && info.LevelId == levelId;
}

// Reset under the player's feet, the open map would play on unsaved and lose what is done there without a word: the
// player is sent home first, and the close waits until the map has been left and saved.
void OperationalActivities::DeleteClosed(const Ptr<ActivityInfo>& info) {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  // Nothing has been deleted at this point. OnModeEntered calls this method again once another map
  // has been entered.
  if (map && ResetsOnClose(*info, map->LevelId())) return SendHomeBeforeTheReset(info);
  if (const Ptr<ActivityData> record = data->activityDatas.GetOr(info->Id)) {
    // What the record still owes goes out first; stages that cannot land yet keep it until the next list.
    if (!record->hiddenOwed.empty()) CreditHiddenRewardsOwed(*info, *record);
    if (!LandStagesOwed(*record)) return;
  }
  // A missing record does not stop the steps from here on: the message is still sent and the map
  // still reset. The record goes before the message, so listeners already find it deleted.
  data->Remove(info->Id);
  const bool level = info->ActivityType == ActivityType::LEVEL;
  // The level is given only for a level activity. A casual one sends -1 although its own map is
  // reset just below.
  Notify(MSG_ACTIVITY_DELETE_DATA, info->Id, level ? info->LevelId : -1);
  if ((level || info->ActivityType == ActivityType::CASUAL) && !IsHomeMap(info->LevelId))
    GameStorageHelper::LevelReset(info->LevelId);
}

void OperationalActivities::SendHomeBeforeTheReset(const Ptr<ActivityInfo>& info) {
  // Every new list names the closed activity again; without this check the notice would come back
  // with each of them while the player stays on the map.
  if (closedOnTheOpenMap.Contains(info->Id)) return;
  closedOnTheOpenMap.Set(info->Id, info);
  Logger::Log(Logger::StrConcat("Activity ", info->Id, " closed on its open map: home first"));
  SendHomeFromTheActivity();
}

// The windows close and a notice says that the activity is over; either of its buttons leads home.
void OperationalActivities::SendHomeFromTheActivity() {
  // Must come before the notice is opened, which would otherwise be closed along with the other
  // windows.
  UIManager::GetInstance().CloseAll();
  const Action<bool> home = {this, [](bool) { Notify(MSG_GAME_LEVELTOLEVEL, HeroicInstanceLevelID); }};
  const Ptr<UIPureTextPopUpModel> notice =
      UIPureTextPopUpModel::Notice(Localize("活动提示标题1005"), Localize("活动提示内容1005"), home);
  notice->AddButtonCB(PopUpButtonType::CLOSE, home);
  Notify(MSG_UI_OPEN_POPUPPANEL, notice);
}

void OperationalActivities::OnModeEntered(int, int levelId) {
  // Mode changes are frequent and seldom concern a waiting close; leaving here also avoids marking
  // the data for saving each time.
  if (closedOnTheOpenMap.Empty()) return;
  for (const Ptr<ActivityInfo>& info : closedOnTheOpenMap.Values()) {
    // The player has entered the very map that is to be reset, so the activity goes on waiting.
    if (ResetsOnClose(*info, levelId)) continue;
    // Taken out before the delete: if the map proxy still reports the old level, DeleteClosed has
    // to be able to queue the activity again, and SendHomeBeforeTheReset ignores one that is
    // already queued.
    closedOnTheOpenMap.Remove(info->Id);
    DeleteClosed(info);
  }
  Save();
}

// Cleans up from the configuration as it stands, without asking the service. The time is in
// seconds, like the timestamps of the schedule.
void OperationalActivities::DeleteOutDateActivity(int64_t seconds) {
  for (const Ptr<ActivityInfo>& info : ActivityConfig::GetActivitys(ActivityState::CLOSE, seconds)) {
    // Only what the player kept: a closed activity that left nothing behind has nothing to reset.
    if (!data->Contains(info->Id)) continue;
    DeleteClosed(info);
  }
  Save();
}

int OperationalActivities::CurActivityBundleType() const {
  const Ptr<ActivityInfo> info = _CurActivityInfo();
  return info ? static_cast<int>(info->ActivityType) : 0;
}

// Looks at every type of activity, not only level ones. Should two run on the same level, the
// first in the order of activityBundles is returned.
std::optional<int> OperationalActivities::RunningActivityOnLevel(int levelId) const {
  for (const auto& [id, bundle] : activityBundles) {
    if (bundle->ActivityState == ActivityState::START && bundle->ActivityInfo->LevelId == levelId) return id;
  }
  return std::nullopt;
}

std::optional<int> OperationalActivities::CurrentActivityId() const {
  if (!currentBundle) return std::nullopt;
  return currentBundle->ActivityInfo->Id;
}

// The index of the last point whose Score the record has reached. With scores 0, 100 and 300, a
// record of 150 gives 1 and one of 300 gives 2. The loop does not stop at the first miss, so the
// list has to be in ascending order. A result of 0 can also mean that no point was reached or that
// there is no list.
int OperationalActivities::ReachedIndex(const ActivityInfo& info, const fern::ActivityData& record) {
  const PointList* points = info.PointInfo();
  if (!points) return 0;
  int reached = 0;
  for (int i = 0; i < static_cast<int>(points->items.size()); ++i) {
    if (points->items[i]->Score <= record.activityScore) reached = i;
  }
  return reached;
}

// The web service.

void OperationalActivities::RequestActivity() {
  // Only one request runs at a time, since the timer and a level change may both ask. A call made
  // meanwhile is dropped, not queued.
  if (!requestActivityDone) return;
  requestActivityDone = false;
  NetWorkHelper::UserGetRequest(
      "activityRankingStarNew/getActivityList", kTimeout, {{"level", std::to_string(HeroicInstanceLevelOr(0))}},
      {this, [this](ConnectStage stage, const std::string& text, int64_t) {
         if (stage == ConnectStage::Wait) return;
         // Released before the outcome is examined, so that a failed or unreadable answer does not
         // block the requests to come.
         requestActivityDone = true;
         if (stage != ConnectStage::Success) return;
         const std::optional<Json> reply = Envelope(text);
         if (!reply) return Logger::LogWarning("RequestActivity: an unreadable reply");
         if (activity_reply::CodeOf(*reply) != kAccepted) return Logger::LogError(activity_reply::MessageOf(*reply));
         // A missing "result" is read as null, for which List returns nothing; the bundles then
         // stay as the last good list left them.
         if (const std::optional<ServerActivityDatas> datas = activity_reply::List(reply->value("result", Json())))
           CheckActivity(*datas);
       }});
}

// The message's two numbers are not needed: RequestActivity reads the level itself when it builds
// the request.
void OperationalActivities::LevelChanged(int, int) { RequestActivity(); }

// For a null bundle the callback is not called at all, so a caller must not wait for it.
void OperationalActivities::RequestPlayActivity(const Ptr<ActivityBundle>& bundle, const PlayCallback& callback) {
  if (!bundle) return;
  Notify(MSG_UI_OPEN_WAITING_VIEW, true, Make<UIWaitingModel>(UIWaitingModel::WaitingType::NET));
  NetWorkHelper::UserPostRequest("activity/recordGamerCurrentActivity", kTimeout,
                                 {{"activity_id", std::to_string(bundle->ActivityInfo->Id)}},
                                 {this, [bundle, callback](ConnectStage stage, const std::string& text, int64_t) {
                                    Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);
                                    if (stage == ConnectStage::Wait) return;
                                    // No result means that the connection failed. A reply that
                                    // arrived but could not be read gives a default result
                                    // instead, so the callback has to look at the code as well.
                                    if (stage != ConnectStage::Success) return callback(bundle, stage, std::nullopt);
                                    const std::optional<Json> reply = Envelope(text);
                                    ServerRecordActivityResult result;
                                    if (reply) result = activity_reply::Record(*reply);
                                    callback(bundle, stage, result);
                                  }});
}

// The answer is only logged. Callers set EndHint before calling, so it records that the report was
// sent, not that it was accepted.
void OperationalActivities::RequestAlreadyShowReward(int activityId, int lineId, const Action<>&) {
  NetWorkHelper::UserPostRequest("ActivityNew/alreadyShowReward", kTimeout,
                                 {{"act_id", std::to_string(activityId)}, {"line_id", std::to_string(lineId)}},
                                 Report(this, "RequestAlreadyShowReward"));
}

void OperationalActivities::RequestDeleteActivity(int activityId, const Action<>&) {
  NetWorkHelper::UserPostRequest("activity/recordUserDeletedAct", kTimeout,
                                 {{"activity_id", std::to_string(activityId)}}, Report(this, "RequestDeleteActivity"));
}

// Without a bundle nothing is posted and onSuccess does not run; otherwise it runs only for an
// accepted answer. The grading is sent as 0 when there are no rankings yet.
void OperationalActivities::RequestRankScore(int activityId, const Action<>& onSuccess) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (!bundle || !bundle->ActivityData || !bundle->ActivityInfo) return;
  ScoreRankStorageProxy* rankings = Rankings();
  const int grading = rankings ? rankings->Grading(activityId) : 0;
  NetWorkHelper::UserPostRequest("activityRankingStarNew/setScore", kTimeout,
                                 {{"pool_id", std::to_string(bundle->ActivityInfo->LineId)},
                                  {"act_id", std::to_string(activityId)},
                                  {"score", std::to_string(bundle->ActivityData->activityScore)},
                                  {"rank", std::to_string(grading)},
                                  {"level", std::to_string(HeroicInstanceLevelOr(0))}},
                                 Report(this, "RequestRankScore", onSuccess));
}

void OperationalActivities::RequestNickName(std::string_view nickName) {
  NetWorkHelper::UserPostRequest("gamer/setName", kTimeout, {{"nickname", std::string(nickName)}},
                                 Report(this, "RequestNickName"));
}

// Bundles.

Ptr<ActivityBundle> OperationalActivities::MakeBundle(const Ptr<ActivityInfo>& info, ActivityState state,
                                                      int64_t leftTime) {
  const Ptr<ActivityBundle> bundle = Make<ActivityBundle>();
  bundle->ActivityState = state;
  // Creates the record on first sight, so even an activity that was never played leaves one to be
  // deleted when it closes.
  bundle->ActivityData = data->GetPtr(info->Id);
  bundle->ActivityInfo = info;
  bundle->LeftTime = leftTime;
  // From here on CheckActivity skips this activity in later lists, which keeps it from getting a
  // second pair of timers.
  activityBundles.Set(info->Id, bundle);
  return bundle;
}

// Starts the two timers of a phase from LeftTime, which must be set beforehand: one calls step
// once at the end, the other counts down. With 90 seconds left, step runs after 90000 ms, and
// UpdateTime is called 90 times, hearing 89 first and 0 last.
void OperationalActivities::StartPhaseTimers(ActivityBundle& bundle, void (OperationalActivities::*step)(int)) {
  Scheduler& scheduler = Scheduler::GetInstance();
  // The timers capture the id and look the bundle up when they fire, so they do not hold on to a
  // bundle that has been dropped.
  const int id = bundle.ActivityInfo->Id;
  // A phase already past its end by the list's clock counts as 0, so its step comes due at once.
  const int64_t left = std::max<int64_t>(bundle.LeftTime, 0);
  bundle.StateSchedulerId =
      scheduler.Schedule(left * 1000, {this, [this, id, step] { (this->*step)(id); }}, TimeType::LocalTimeIngorePause);
  // Fires at once and then each second, as many times as the phase has seconds; each firing hears the ones to come.
  bundle.UpdateSchedulerId =
      left > 0 ? scheduler.Schedule(0, 1000, static_cast<int>(left), {this, [this, id](int n) { UpdateTime(id, n); }},
                                    TimeType::LocalTimeIngorePause)
               : -1;
}

// Brings the bundles in line with a new list. The configuration must be set first, as every query
// below reads it. Phases are judged by the server's timestamp, not the device's clock. The owed
// rewards, early purchases and windows come last because they work on the bundles built here.
bool OperationalActivities::CheckActivity(const ServerActivityDatas& datas) {
  const int64_t now = datas.server_timestamp;
  ActivityConfig::InitConfig(datas);

  for (const Ptr<ActivityInfo>& info : ActivityConfig::GetActivitys(ActivityState::CLOSE, now)) DeleteClosed(info);

  for (const Ptr<ActivityInfo>& info : ActivityConfig::GetActivitys(ActivityState::START, now)) {
    // A bundle that exists is moved by its own timers; building it anew would start them twice and
    // send the start message again.
    if (activityBundles.Contains(info->Id)) continue;
    // The time left runs to the next phase, not to the end of the activity: with the reward phase
    // at 10000 and now at 9400, it is 600 seconds.
    const Ptr<ActivityBundle> bundle = MakeBundle(info, ActivityState::START, info->RewardTimeStamp - now);
    StartPhaseTimers(*bundle, &OperationalActivities::StartToReward);
    SendToBI(*bundle, BIPROGRESS::BI_PROGRESS_START);
    // Done before the message, so that its listeners already meet the new buffs.
    RecomputeBuffs();
    Notify(MSG_ACTIVITY_CHANGE_STATE, info->Id, ActivityState::START);
  }

  for (const Ptr<ActivityInfo>& info : ActivityConfig::GetActivitys(ActivityState::REWARD, now)) {
    if (activityBundles.Contains(info->Id)) continue;
    // In this switch, continue drops the activity without a bundle, so it gets no timers, message
    // or window; break goes on to build one.
    switch (info->ActivityType) {
      case ActivityType::LEVEL:
      case ActivityType::CASUAL: {
        ActivityData& record = data->Get(info->Id);
        if (record.hateReward) continue;
        const PointList* points = info->PointInfo();
        const int reached = ReachedIndex(*info, record);
        // The last point was reached, so the track is complete and repurchase is set. A casual
        // activity whose better track was bought as well needs no reward phase.
        if (points && reached == static_cast<int>(points->items.size()) - 1) {
          record.repurchase = true;
          if (info->ActivityType == ActivityType::CASUAL && record.isVip) continue;
        }
        // Too little was reached for a reward phase. StartToReward applies the same two tests to a
        // bundle that already exists, so the two places must be changed together.
        if (reached < REPURCHASE_MIN_INDEX) {
          record.repurchase = true;
          continue;
        }
        break;
      }
      case ActivityType::RANK:
        if (ScoreRewardReceived(info->Id)) continue;
        break;
      case ActivityType::RACE:
        if (RaceRewardReceived(info->Id)) continue;
        break;
      // Buff and order activities have no condition and get a reward bundle too.
      default: break;
    }
    const Ptr<ActivityBundle> bundle = MakeBundle(info, ActivityState::REWARD, info->CloseTimeStamp - now);
    StartPhaseTimers(*bundle, &OperationalActivities::RewardToClose);
    SendToBI(*bundle, BIPROGRESS::BI_PROGRESS_REWARD);
    Notify(MSG_ACTIVITY_CHANGE_STATE, info->Id, ActivityState::REWARD);
  }

  // A coming activity sends no state message and leaves the buffs alone; PreToStart does both when
  // it begins.
  for (const Ptr<ActivityInfo>& info : ActivityConfig::GetActivitys(ActivityState::PRE, now)) {
    if (activityBundles.Contains(info->Id)) continue;
    const Ptr<ActivityBundle> bundle = MakeBundle(info, ActivityState::PRE, info->StartTimeStamp - now);
    StartPhaseTimers(*bundle, &OperationalActivities::PreToStart);
    SendToBI(*bundle, BIPROGRESS::BI_PROGRESS_PRE);
  }

  LandStagesOwedPastTheirPhase();
  LandTurntablePrizeOwedPastItsPhase();

  // A better track bought before its activity was open here.
  for (int id : std::vector<int>(data->vipToPay)) {
    const Ptr<ActivityBundle> bundle = Bundle(id);
    // The purchase is kept for a later list that brings the activity.
    if (!bundle) continue;
    std::erase(data->vipToPay, id);
    ApplyVip(bundle);
  }

  // The ids of the activities that just got a window are passed on, so the offer of owed stages
  // knows which have greeted the player.
  const std::set<int> greeted = OpenArrivalWindows();
  OfferStagesOwed(greeted);
  OfferHiddenRewardsOwed();
  // Set after the windows had their chance, so they open for the first list only, even when that
  // list held nothing to show.
  autoPopup = true;
  listHeard = true;
  Save();
  return true;
}

std::set<int> OperationalActivities::OpenArrivalWindows() {
  std::set<int> opened;
  if (autoPopup || activityBundles.Empty()) return opened;
  const int scope = static_cast<int>(GetCurScope());
  for (const auto& [id, bundle] : activityBundles) {
    const ActivityInfo& info = *bundle->ActivityInfo;
    if (!info.PopUp) continue;
    // Both values are sets of bits, and one shared bit is enough: an activity scope of 6 matches a
    // current scope of 2, but not 1.
    const bool scoped = (info.ActivityBuffScope & scope) != 0;
    // An order activity has to match the current scope. The others have to only if they carry a
    // buff, that is, with an ActivityBuffType of 1 or more.
    const bool passes = info.ActivityType == ActivityType::ORDER ? scoped : info.ActivityBuffType < 1 || scoped;
    if (!passes) continue;
    const std::optional<std::string_view> window = ArrivalWindow(*bundle);
    if (!window) continue;
    const Ptr<UIActivityModel> model = Make<UIActivityModel>();
    model->activityBundle = bundle;
    model->toCache = true;
    UIManager::GetInstance().Open(*window, model);
    opened.insert(id);
  }
  return opened;
}

// Called each second by the countdown. The remaining time is kept for every phase, but the hints
// below belong to the running one.
void OperationalActivities::UpdateTime(int activityId, int left) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (!bundle) return;
  bundle->LeftTime = left;
  // Leaves exactly 300, 240, 180, 120 and 60 seconds, shown as 5 to 1 minutes. At 0 the phase ends
  // and StartToReward takes over.
  if (bundle->ActivityState != ActivityState::START || left < 60 || left >= 360 || left % 60 != 0) return;
  UICommonTools::GetInstance().ShowCommonTips(Localize(kEndTip, Localize(bundle->ActivityInfo->NameKey), left / 60));
  // Reported once, at the first hint, and not for an activity that reopens. A phase joined with
  // under a minute left gets no hint; StartToReward then sends the report.
  if (!bundle->EndHint && !bundle->ActivityInfo->Reopen) {
    bundle->EndHint = true;
    RequestAlreadyShowReward(activityId, bundle->ActivityInfo->LineId);
  }
}

void OperationalActivities::PreToStart(int activityId) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (!bundle) return;
  const ActivityInfo& info = *bundle->ActivityInfo;
  // The old countdown has to stop before the next one starts, or both would write LeftTime. The
  // other timer needs no stopping, as its firing led here.
  Scheduler::GetInstance().Unschedule(std::exchange(bundle->UpdateSchedulerId, -1));
  bundle->ActivityState = ActivityState::START;
  // The full length of the phase, taken from the schedule: from 1000 to 4600 gives 3600 seconds.
  bundle->LeftTime = info.RewardTimeStamp - info.StartTimeStamp;
  StartPhaseTimers(*bundle, &OperationalActivities::StartToReward);
  RecomputeBuffs();
  Notify(MSG_ACTIVITY_CHANGE_STATE, activityId, ActivityState::START);
}

void OperationalActivities::StartToReward(int activityId) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (!bundle) return;
  const ActivityInfo& info = *bundle->ActivityInfo;
  if (!bundle->EndHint && !info.Reopen) {
    bundle->EndHint = true;
    RequestAlreadyShowReward(activityId, info.LineId);
  }
  Scheduler::GetInstance().Unschedule(std::exchange(bundle->UpdateSchedulerId, -1));
  bundle->ActivityState = ActivityState::REWARD;
  bundle->LeftTime = info.CloseTimeStamp - info.RewardTimeStamp;
  // Started before the state is settled: even a bundle set to CLOSE below keeps its timers, and
  // RewardToClose then merely sets CLOSE again.
  StartPhaseTimers(*bundle, &OperationalActivities::RewardToClose);

  // Only these two types can skip the reward phase. Their bundle stays in place, marked CLOSE,
  // whereas CheckActivity would make none.
  if (info.ActivityType == ActivityType::LEVEL || info.ActivityType == ActivityType::CASUAL) {
    ActivityData& record = *bundle->ActivityData;
    const PointList* points = info.PointInfo();
    const int reached = ReachedIndex(info, record);
    if (points && reached == static_cast<int>(points->items.size()) - 1) {
      record.repurchase = true;
      if (info.ActivityType == ActivityType::CASUAL && record.isVip) bundle->ActivityState = ActivityState::CLOSE;
    }
    if (reached < REPURCHASE_MIN_INDEX) {
      record.repurchase = true;
      bundle->ActivityState = ActivityState::CLOSE;
    }
    // Repurchase may have been set on the record just above.
    Save();
  }
  // Waits until the state is final, since the tests above may have turned REWARD into CLOSE.
  RecomputeBuffs();
  if (info.ActivityType == ActivityType::RANK && bundle->ActivityState == ActivityState::REWARD &&
      !ScoreRewardReceived(activityId)) {
    const Ptr<UIActivityModel> model = Make<UIActivityModel>();
    model->activityBundle = bundle;
    model->toCache = true;
    UIManager::GetInstance().Open(UIDefine::UIScoreRankView, model);
  }
  // A player still on the activity's map is led home as soon as play ends. The map is not reset
  // here; that is left to DeleteClosed.
  if (bundle == currentBundle && GameControl::GetCurrentStateId() == GAME_STATE_ACTIVITYLEVEL)
    SendHomeFromTheActivity();
  // Sent with REWARD even if the bundle was set to CLOSE above; a listener that needs the
  // difference can ask IsActivityState.
  Notify(MSG_ACTIVITY_CHANGE_STATE, activityId, ActivityState::REWARD);
}

// The last step only ends the bundle's phase. The record and the map stay until a list or
// DeleteOutDateActivity finds the activity closed, so that owed rewards can still be landed then.
void OperationalActivities::RewardToClose(int activityId) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (!bundle) return;
  Scheduler::GetInstance().Unschedule(std::exchange(bundle->UpdateSchedulerId, -1));
  bundle->ActivityState = ActivityState::CLOSE;
  RecomputeBuffs();
}

// Called by CheckActivity when it makes a bundle, not by the timers' steps, so a phase change
// during a session sends no event here. The field diamondreward carries whether the better track
// was bought.
void OperationalActivities::SendToBI(const ActivityBundle& bundle, BIPROGRESS progress) {
  const ActivityInfo& info = *bundle.ActivityInfo;
  Notify(MSG_BI_EVENT, "lte_state",
         BIParameters{{"activityid", std::to_string(info.Id)},
                      {"progress", std::to_string(static_cast<int>(progress))},
                      {"timeleft", std::to_string(bundle.LeftTime)},
                      {"diamondreward", bundle.ActivityData->isVip ? "1" : "0"},
                      {"start_time", std::to_string(info.StartTimeStamp)},
                      {"round", std::to_string(info.PlayNumber)}});
}

}  // namespace fern
