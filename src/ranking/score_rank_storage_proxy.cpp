/*
 * Keeps the player's score ranking record: one grading and one entry per activity. New activity
 * totals join a ranking at the threshold, and list answers from the web service supply the group
 * text. Those answers stay in memory, while the entries are saved through Save after a change. A
 * ranking dropped without an open map is queued here for ScoreRankController to settle. The race
 * queries read LevelRankController's record instead.
 */
#include "ranking/score_rank_storage_proxy.h"

#include "ranking/level_rank_data.h"

#include <algorithm>

#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "ranking/rank_reply.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kJoinScoreRow = 539;
constexpr int kNotJoinedRank = 50;

}  // namespace

void ScoreRankEntityData::ListFields(FieldList& fields) {
  fields.Add("_activityId", ActivityId);
  fields.Add("_join", Join);
  fields.Add("_score", Score);
  fields.Add("_rank", Rank);
  fields.Add("_stageReceivedMax", StageReceivedMax);
  fields.Add("_groupIds", GroupIds);
  fields.Add("_rewardReceive", RewardReceive);
}

void ScoreRankData::ListFields(FieldList& fields) {
  fields.Add("_grading", Grading);
  fields.Add("entityDataList", entityDataList);
  fields.Add("settleLater", settleLater);
}

void ScoreRankStorageProxy::Save() { SyncAndMark(static_cast<int>(PlayerProxyType::ScoreRank)); }

void ScoreRankStorageProxy::SetGrading(int grading) {
  const int gradings = static_cast<int>(TableDatas::GetIds("table_ranking_rank").size());
  // The inner max keeps the upper bound at 1 or more even for an empty table, as std::clamp needs
  // a low bound not above the high one. With 7 rows, 0 becomes 1 and 9 becomes 7.
  data->Grading = std::clamp(grading, 1, std::max(1, gradings));
  Save();
}

ScoreRankEntityData& ScoreRankStorageProxy::GetEntity(int activityId) {
  for (const Ptr<ScoreRankEntityData>& entry : data->entityDataList) {
    if (entry->ActivityId == activityId) return *entry;
  }
  // Asking is enough to create and save an entry, so even GetRank on an unknown id adds one.
  // Entries are held by Ptr, so the returned reference outlasts growth of the list.
  Ptr<ScoreRankEntityData> entry = Make<ScoreRankEntityData>();
  entry->ActivityId = activityId;
  data->entityDataList.push_back(entry);
  Save();
  return *entry;
}

int ScoreRankStorageProxy::GetRank(int activityId) {
  const ScoreRankEntityData& entry = GetEntity(activityId);
  return entry.Join ? entry.Rank : kNotJoinedRank;
}

std::string ScoreRankStorageProxy::GroupIds(int activityId) { return GetEntity(activityId).GroupIds; }

// A group text "3:12" gives type 3.
int ScoreRankStorageProxy::GroupId(int activityId) { return rank_reply::RankingType(GroupIds(activityId)); }

void ScoreRankStorageProxy::AddServerData(int activityId, const ScoreRankServerData& serverData) {
  _serverDataDic.Set(activityId, serverData);
  // The conditional yields a temporary copy, which the const reference keeps alive to the end of
  // the function.
  const auto& list = serverData.result ? serverData.result->rankingList : std::nullopt;
  if (list && !list->empty()) {
    // The first row speaks for the whole list; an empty list leaves the earlier group text in
    // place.
    GetEntity(activityId).GroupIds = list->front().group_id;
    Save();
  }
}

Ptr<ActivityBundle> ScoreRankStorageProxy::GetActivityBundle(int activityId) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  return activities ? activities->Bundle(activityId) : nullptr;
}

int ScoreRankStorageProxy::JoinScore() { return BaseConfig(kJoinScoreRow).Int("Parameter1", 0); }

void ScoreRankStorageProxy::BI(int value) {
  BIParameters pairs;
  pairs.Add("value", ToText(value));
  Notify(MSG_BI_EVENT, std::string("rank_integral"), pairs);
}

void ScoreRankStorageProxy::ActivityScoreChange(int activityId, int score) {
  BI(score);
  ScoreRankEntityData& entry = GetEntity(activityId);
  // The total is reported on each call, but joining happens once. With a threshold of 100, a total
  // of 99 returns here and 100 joins.
  if (entry.Join || score < JoinScore()) return;
  // Join is saved before the window opens, and stands even when no bundle is found and nothing
  // opens.
  entry.Join = true;
  Save();
  if (const Ptr<ActivityBundle> bundle = GetActivityBundle(activityId)) {
    const Ptr<UIActivityModel> model = Make<UIActivityModel>();
    model->activityBundle = bundle;
    UIManager::GetInstance().Open(UIDefine::UIScoreRankView, model);
  }
}

std::optional<ScoreRankStorageProxy::Standing> ScoreRankStorageProxy::RunningStanding() const {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  if (!activities) return std::nullopt;
  // Entries are tried in stored order, so with two running rankings the first stored one is
  // reported.
  for (const Ptr<ScoreRankEntityData>& entry : data->entityDataList) {
    if (activities->IsActivityState(entry->ActivityId, ActivityState::START) ||
        activities->IsActivityState(entry->ActivityId, ActivityState::REWARD)) {
      return Standing{
          .grading = data->Grading, .rank = entry->Rank, .activityId = entry->ActivityId, .groupIds = entry->GroupIds};
    }
  }
  return std::nullopt;
}

std::optional<int> ScoreRankStorageProxy::RaceRank(int activityId) {
  const LevelRankEntityData* entry = LevelRankController::GetEntity(activityId);
  return entry && entry->Join ? std::optional<int>(entry->Rank) : std::nullopt;
}

bool ScoreRankStorageProxy::IsRaceRewardReceived(int activityId) {
  const LevelRankEntityData* entry = LevelRankController::GetEntity(activityId);
  return entry && entry->RewardReceive;
}

void ScoreRankStorageProxy::RegisterEvent() {
  subscriptions.Add(MSG_ACTIVITY_DELETE_DATA, {this, &ScoreRankStorageProxy::OnDeleteWithoutMap});
}

void ScoreRankStorageProxy::UnregisterEvent() { subscriptions.Clear(); }

// The map's controller settles a ranking whose data are dropped; without a map nothing could be rolled or dropped, so
// the settling waits for the next map.
void ScoreRankStorageProxy::OnDeleteWithoutMap(int activityId, int) {
  if (GameServer::GetInstance().mapProxy) return;
  const ScoreRankEntityData& entry = GetEntity(activityId);
  if (!entry.Join || entry.RewardReceive) return;
  // The id is queued once however often the message comes. The entry stays joined and unpaid,
  // which is what the controller checks when it settles it.
  if (std::ranges::find(data->settleLater, activityId) == data->settleLater.end()) {
    data->settleLater.push_back(activityId);
    Save();
  }
}

}  // namespace fern
