#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "merge/drops/drop_entity_data.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

class ActivityBundle;

// The player's part in one level race's star ranking.
class LevelRankEntityData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int ActivityId = 0;
  bool Join = false;           // the stars had reached the joining number when the ranking was last shown
  int Star = 0;                // as the last list showed them
  int Rank = 0;                // the place, as the last list showed it
  int StageReceivedMax = -1;   // index from 0 of the highest star stage received
  std::string GroupIds;        // "<ranking group>:<more>", from the last list
  bool RewardReceive = false;  // the final reward was settled
};

// The star-ranking entries, one per race activity, kept in the level race's record.
class LevelRankData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  // Made when missing.
  LevelRankEntityData& GetEntity(int activityId);
  // Settles every entry, then forgets them all: the race is gone.
  void Clear();
  // On a map: settles what a race that is no longer running still owes. True when something was paid.
  bool SettleEnded(int runningRace);

  bool Empty() const { return entityDataList.empty(); }

  StorageList<Ptr<LevelRankEntityData>> entityDataList;
};

// A star ranking's list as the web service gives it.
struct LevelRank {
  LevelRank Clone() const { return *this; }

  std::string user_id;
  std::string nick_name;
  int head_icon_id = 0;
  int head_frame_id = 0;
  int ranking = 0;
  int star_num = 0;
  int play_time_long = 0;  // seconds
  std::string group_id;
};

struct LevelRankCountInfo {
  int ttl = 0;
};

struct LevelRankServerEntityData {
  std::optional<LevelRankCountInfo> info;
  std::optional<std::vector<LevelRank>> rankingList;
};

struct LevelRankServerData {
  int code = 0;
  std::optional<LevelRankServerEntityData> result;
  std::string msg;
};

class LevelRankServerDataTool {
 public:
  // Nothing, with the failure logged, for a text that is not such an answer.
  static std::optional<LevelRankServerData> GetData(std::string_view response);

  // For the developers' harness: a list of fifty players with the signed-in player third, written to the file of the
  // setting "debug.rank_test_file", and read back from there.
  static void CreateTestData();
  static std::optional<LevelRankServerData> GetData();
  static std::filesystem::path TestDataPath();
};

// What one race window knows of its star ranking: the race shown, the joining number, the lists fetched, and the
// settling of the final reward.
class LevelRankController : public Object {
 public:
  void Init() { RegisetrEvent(); }
  void RegisetrEvent();
  void Clear() { UnRegisterEvent(); }
  void UnRegisterEvent() { subscriptions.Clear(); }

  static int JoinStar();
  static Ptr<ActivityBundle> GetActivityBundle(int activityId);
  void AddServerData(int activityId, const LevelRankServerData& serverData);
  const LevelRankServerData* GetServerData(int activityId) const { return _serverData.Find(activityId); }
  static LevelRankEntityData* GetEntity(int activityId);
  // The ranking group: -1 without a group text, or when its first part is no number.
  static int GroupId(int activityId);
  void ReceiveRewardPostServer(int activityId, const std::optional<std::vector<DropEntityData>>& dataList);
  static void ActivityDeleteData(int activityID, int levelID);
  static void BI(int activityID);

  int ActivityId = 0;

 private:
  OrderedMap<int, LevelRankServerData> _serverData;
  Subscriptions subscriptions;
};

}  // namespace fern
