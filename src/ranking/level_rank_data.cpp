/*
 * Keeps the player's entry in each race's star ranking, reads the lists the web service sends and
 * settles the final reward. Entries live in the level race's saved record, while fetched lists
 * stay in the controller's memory by activity id. A reward is settled either from the window,
 * through ReceiveRewardPostServer, or by ActivityDeleteData when the race is cleared or found to
 * have ended; both check RewardReceive before paying. The test list passes through the same parser
 * as a real answer.
 */
#include "ranking/level_rank_data.h"

#include <algorithm>

#include "account/user.h"
#include "activities/operational_activities.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "ranking/level_activity_control.h"
#include "ranking/messages.h"
#include "ranking/rank_reply.h"
#include "ranking/rank_reward_acceptance.h"
#include "ranking/rank_reward_tools.h"

namespace fern {
namespace {

constexpr int kJoinStarRow = 542;

// Null until both the player and the race controller exist, so whatever is built on it has to
// allow for null. The record keeps ownership of what the pointer refers to.
LevelRankData* Ranking() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->levelActivityControl ? player->levelActivityControl->RunTimeData().levelRankData.Get()
                                                : nullptr;
}

}  // namespace

void LevelRankEntityData::ListFields(FieldList& fields) {
  fields.Add("_activityId", ActivityId);
  fields.Add("_join", Join);
  fields.Add("_star", Star);
  fields.Add("_rank", Rank);
  fields.Add("_stageReceivedMax", StageReceivedMax);
  fields.Add("_groupIds", GroupIds);
  fields.Add("_rewardReceive", RewardReceive);
}

void LevelRankData::ListFields(FieldList& fields) { fields.Add("entityDataList", entityDataList); }

// Asking about an unknown activity adds an entry with default values, so even a plain lookup can
// lengthen the saved list. The reference points to the entry object and not into the list's
// storage, so it stays good when the list grows, but not once the entry has been dropped.
LevelRankEntityData& LevelRankData::GetEntity(int activityId) {
  for (const Ptr<LevelRankEntityData>& entry : entityDataList) {
    if (entry->ActivityId == activityId) return *entry;
  }
  Ptr<LevelRankEntityData> entry = Make<LevelRankEntityData>();
  entry->ActivityId = activityId;
  entityDataList.push_back(entry);
  return *entry;
}

// Without a map the goods could be neither rolled nor dropped: an entry that still owes its reward waits for the next
// map (SettleEnded).
void LevelRankData::Clear() {
  const bool onMap = static_cast<bool>(GameServer::GetInstance().mapProxy);
  // The walk goes over a copy, because ActivityDeleteData finds its entry through GetEntity, which
  // works on the list itself and may add to it.
  const std::vector<Ptr<LevelRankEntityData>> entries(entityDataList.begin(), entityDataList.end());
  std::vector<Ptr<LevelRankEntityData>> waiting;
  for (const Ptr<LevelRankEntityData>& entry : entries) {
    // Joined and not yet received is what makes a debt; every other entry can be forgotten at
    // once.
    if (!onMap && entry->Join && !entry->RewardReceive) {
      waiting.push_back(entry);
      continue;
    }
    LevelRankController::ActivityDeleteData(entry->ActivityId, -1);
  }
  entityDataList = StorageList<Ptr<LevelRankEntityData>>(std::move(waiting));
}

// Passes over the running race, whose ranking is still open, and entries that owe nothing. It does
// not save, so a caller that gets true has a changed record to store.
bool LevelRankData::SettleEnded(int runningRace) {
  if (!GameServer::GetInstance().mapProxy) return false;
  const std::vector<Ptr<LevelRankEntityData>> entries(entityDataList.begin(), entityDataList.end());
  bool settled = false;
  for (const Ptr<LevelRankEntityData>& entry : entries) {
    if (entry->ActivityId == runningRace || !entry->Join || entry->RewardReceive) continue;
    LevelRankController::ActivityDeleteData(entry->ActivityId, -1);
    std::erase(entityDataList, entry);
    settled = true;
  }
  return settled;
}

std::optional<LevelRankServerData> LevelRankServerDataTool::GetData(std::string_view response) {
  return rank_reply::Parse<LevelRankServerData>(
      response, "LevelRankServerDataTool.GetData: ", [](const rank_reply::Json& item, LevelRank& row) {
        rank_reply::Read(item, "star_num", row.star_num);
        rank_reply::Read(item, "play_time_long", row.play_time_long);
      });
}

// Joining paths drops the left side when the right one is absolute, which is how the setting can
// replace the folder too.
std::filesystem::path LevelRankServerDataTool::TestDataPath() {
  // Beside the game's own data, unless the setting names a whole path.
  return platform::Files::DataFolder() /
         std::filesystem::path(platform::Settings::Find("debug.rank_test_file").value_or("LevelRankTestData.json"));
}

void LevelRankServerDataTool::CreateTestData() {
  rank_reply::Json rows = rank_reply::Json::array();
  const std::string self = User::GetUID();
  for (int i = 1; i <= 50; ++i) {
    const bool isSelf = i == 3;
    // All rows have 98 stars and a play time equal to their place, so only the time tells them
    // apart. The names run from "b" for row 1 to "y" for row 24, then "a" for row 25, and repeat
    // after that.
    rows.push_back({
        {"user_id", isSelf ? self : std::to_string(i)},
        {"nick_name", isSelf ? std::string("Self") : std::string(1, static_cast<char>(97 + i % 25))},
        {"head_icon_id", 0},
        {"head_frame_id", 0},
        {"ranking", i},
        {"star_num", 98},
        {"play_time_long", i},
        {"group_id", "71010109:1"},
    });
  }
  // The frame that rank_reply::Parse expects, so the written file can be read back by GetData.
  const rank_reply::Json list{
      {"code", 200},
      {"msg", ""},
      {"result", {{"info", {{"ttl", 1000}}}, {"rankingList", std::move(rows)}}},
  };
  if (!platform::Files::Write(TestDataPath(), list.dump())) {
    Logger::LogError("LevelRankServerDataTool.CreateTestData: cannot write ", TestDataPath().string());
  }
}

std::optional<LevelRankServerData> LevelRankServerDataTool::GetData() {
  const std::optional<std::string> text = platform::Files::Read(TestDataPath());
  if (!text) {
    Logger::LogError("LevelRankServerDataTool.GetData: no test list at ", TestDataPath().string());
    return std::nullopt;
  }
  return GetData(*text);
}

void LevelRankController::RegisetrEvent() {
  subscriptions.Clear();
  subscriptions.Add(MSG_LEVEL_RANK_RECEIVE_REWARD_POST_SERVER, {this, &LevelRankController::ReceiveRewardPostServer});
}

int LevelRankController::JoinStar() { return BaseConfig(kJoinStarRow).Int("Parameter1", 0); }

Ptr<ActivityBundle> LevelRankController::GetActivityBundle(int activityId) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  return activities ? activities->Bundle(activityId) : nullptr;
}

// The answer replaces the earlier one for this activity even if it holds no rows. GroupIds changes
// only when there is a first row to take it from, so an empty list does not wipe the group that
// the reward is claimed with.
void LevelRankController::AddServerData(int activityId, const LevelRankServerData& serverData) {
  _serverData.Set(activityId, serverData);
  const auto& list = serverData.result ? serverData.result->rankingList : std::nullopt;
  if (LevelRankEntityData* entry = GetEntity(activityId); entry && list && !list->empty())
    entry->GroupIds = list->front().group_id;
}

LevelRankEntityData* LevelRankController::GetEntity(int activityId) {
  LevelRankData* ranking = Ranking();
  return ranking ? &ranking->GetEntity(activityId) : nullptr;
}

// The group text "71010109:1" gives 71010109; a text without a colon gives -1, as does a missing
// entry.
int LevelRankController::GroupId(int activityId) {
  const LevelRankEntityData* entry = GetEntity(activityId);
  return entry ? rank_reply::RankingType(entry->GroupIds) : -1;
}

// Settles the race held in ActivityId, which therefore has to be set before the window's message
// arrives.
void LevelRankController::ReceiveRewardPostServer(int, const std::optional<std::vector<DropEntityData>>& dataList) {
  LevelRankEntityData* entry = GetEntity(ActivityId);
  if (!entry || entry->RewardReceive) return;
  // Marked before the goods are handed out, so that a second message finds the reward settled. The
  // save comes after delivery and stores the mark together with any mail.
  entry->RewardReceive = true;
  Make<ActivityRankRewardTool>()->ReceiveReward(ActivityId, entry->GroupIds, dataList);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->levelActivityControl) player->levelActivityControl->SaveSettled();
  BI(ActivityId);
}

// Pays what a joined entry still owes, using the rank and stars of the last list shown, then
// readies the entry for reuse. An activity without an entry gets a fresh one that has not joined,
// so nothing is paid. Saving is left to the caller.
void LevelRankController::ActivityDeleteData(int activityID, int) {
  LevelRankEntityData* entry = GetEntity(activityID);
  if (!entry) return;
  if (entry->Join && !entry->RewardReceive) {
    RankRewardController::ReceiveReward("排行榜界面文字key14", activityID, GroupId(activityID), entry->GroupIds,
                                        entry->Rank, entry->Star, entry->StageReceivedMax);
    // Has to come before the reset below, since it reads the group from the same entry.
    BI(activityID);
  }
  entry->StageReceivedMax = -1;
  entry->Join = false;
  entry->RewardReceive = false;
  entry->GroupIds.clear();
}

void LevelRankController::BI(int activityID) {
  const LevelRankEntityData* entry = GetEntity(activityID);
  const int group = GroupId(activityID);
  const std::optional<std::string> key = RankRewardTableData::GetKey(group);
  if (!entry || group < 1 || !key || key->empty()) return;
  const std::vector<int> stages = ActivityNumberRewardTool::GetStageArr(*key);
  // Without stages the clamp below would have an upper bound under its lower one, and there would
  // be no star number to look up.
  if (stages.empty()) return;
  const int reached = static_cast<int>(std::ranges::count_if(stages, [&](int stage) { return stage <= entry->Star; }));
  // Reports the stage being worked towards. With stages at 10, 20 and 30, 20 stars have reached
  // two, so stage 3 and 30 stars are reported; 35 stars would give stage 4, which is held at 3.
  const int stage = std::clamp(1 + reached, 1, static_cast<int>(stages.size()));
  BIParameters pairs;
  pairs.Add("activityid", ToText(activityID));
  pairs.Add("current_stars", ToText(entry->Star));
  pairs.Add("stage", ToText(stage));
  pairs.Add("require_stars", ToText(stages[stage - 1]));
  pairs.Add("taskaward", "1");
  Notify(MSG_BI_EVENT, std::string("level_star_award"), pairs);
}

}  // namespace fern
