#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class TableRow;

// What an activity is.
enum class ActivityType {
  LEVEL = 1,   // played in a level of its own, with point rewards
  RANK = 2,    // a score ranking
  BUFF = 3,    // lends buffs
  CASUAL = 4,  // point rewards earned on the maps, with a better track for those who buy it
  RACE = 5,    // the level race
  ORDER = 6,   // the mining orders
};

// Where an activity is in its life.
enum class ActivityState { WAIT = 0, PRE = 1, START = 2, REWARD = 3, CLOSE = 4 };

// Kept with the row; nothing branches on it.
enum class ActivityStyle { REALTIME = 1, LOGINTIME = 2 };

// Kinds of bonus, as bit flags; 0 lends none.
enum class ActivityBuffType {
  BUILD_ACC = 1,
  COIN_CHANGE = 2,
  FLOAT_PHY = 4,
  OPEN_ITEM = 8,
  ACT_ITEM = 16,
  CLICK_ITEM = 32,
  MERGE = 64,
  BUILD = 128,
  PICK = 256,
};

// The kinds of scene in which a buff holds and an activity's gate shows, as bit flags.
enum class ActivityBuffScope {
  HOMELAND = 1,
  HOMELAND_HERO = 2,
  LEVEL_ACTIVITY = 4,
  LEVEL_NORMAL = 8,
  OTHER = 16,
  HOMELAND_PETS = 32,
};

// The web service's phases and run of one open activity.
struct ServerActivityData {
  int act_id = 0;
  int line_id = 0;
  int play_number = 0;
  int preview_time = 0;
  int start_time = 0;
  int reward_time = 0;
  int close_time = 0;
  int is_restart = 0;  // 1: the activity reopens
};

// The web service's list: the open activities, the ids of the closed ones, and the time it answered at.
struct ServerActivityDatas {
  std::vector<ServerActivityData> open;
  std::vector<int> close;
  int64_t server_timestamp = 0;
};

// One stage of an activity's points: reached at `Score`, it gives `TypeNum` of `TypeId`.
class PointItem : public Object {
 public:
  void LoadCsv(const TableRow& row);

  int Id = 0;  // its row
  int ActivityPointId = 0;
  int Score = 0;
  int Type = 0;  // the reward's item kind: 1 an article, 524288 a creature
  int TypeId = 0;
  int TypeNum = 0;
  int ToLocation = 0;   // the level it is delivered to
  int Price = 0;        // diamonds to make up the points missing to it, scaled by the missing fraction
  int SpecialLogo = 0;  // 1 or 2: the cell shows that special mark
};

// One stage of the mining orders' points: reached at `Score`, it pays the drop `DropId`.
class PointItem2 : public Object {
 public:
  void LoadCsv(const TableRow& row);

  int ActivityPointId = 0;  // the mining-order activity's id
  int Score = 0;
  int IconId = 0;
  int DropId = 0;
};

// One task reward of an activity.
class RewardItem : public Object {
 public:
  void LoadCsv(const TableRow& row, int index);

  int Type = 0;
  int TypeId = 0;
  int TypeNum = 0;
};

// One order that a mining-order customer may ask for.
class ActivityOrder : public Object {
 public:
  enum class eUnlockType { DEFAULT = -1, COMPLETE_ORDER = 1, UNLOCK_ARTICLE = 2, UNLOCK_ARTICLE_LINE = 3 };

  void LoadCsv(const TableRow& row);
  // Whether an event of this kind and parameter unlocks it; a DEFAULT order is always unlocked.
  bool IsUnlock(eUnlockType type, int param) const;
  // How many of each item it asks for: the least counts, and the rest of the total drawn by the items' weights.
  std::vector<int> RandomCount() const;

  int Id = 0;
  int GroupId = 0;
  int Priority = 0;  // of the unlocked orders of a group, the highest is served
  std::vector<int> ItemIds;
  std::vector<float> probalityMin;  // each item's interval of [0, 1), by its weight
  std::vector<float> probalityMax;
  std::vector<int> ItemMin;
  int ItemTotal = 0;
  eUnlockType UnlockType = eUnlockType::DEFAULT;
  int UnlockParam = 0;
  int AwardId = 0;  // the drop that completing it pays
};

// A stage list, shared by every activity that names it.
class PointList : public Object {
 public:
  std::vector<Ptr<PointItem>> items;
};

class PointList2 : public Object {
 public:
  std::vector<Ptr<PointItem2>> items;
};

// One activity: its table row, and the phases and run that the web service last gave it.
class ActivityInfo : public Object {
 public:
  void LoadCsv(std::string_view id);
  void CopyServerData(const ServerActivityData& server);
  // A closed activity: every stamp 0, so it is closed at any time.
  void CopyCloseData();
  void SetPointInfo(const OrderedMap<int, Ptr<PointList>>& lists);
  void SetVipPointInfo(const OrderedMap<int, Ptr<PointList>>& lists);
  void SetHidePointInfo(const OrderedMap<int, Ptr<PointList>>& lists);
  void SetOrderInfo(const OrderedMap<int, std::vector<Ptr<ActivityOrder>>>& groups);
  void SetPointInfo2(const OrderedMap<int, Ptr<PointList2>>& lists);

  // Each phase holds from its own stamp up to, but not including, the next one's.
  bool IsInState(ActivityState state, int64_t time) const;

  // The stage list in force: a casual activity takes one of four by the player's new-homeland level and whether a
  // cloud group of that map is open, asked anew at every read. Null when the list has no rows.
  const PointList* PointInfo() const;
  // The better track's list; for any type but casual, the ordinary list itself.
  const PointList* VipPointInfo() const;

  // "year.month.day.hour.minute.second", local time, to Unix seconds.
  static int64_t ConvertToDateTime(std::string_view text);

  int Id = 0;
  ActivityStyle ActivityStyle = ActivityStyle::REALTIME;
  ActivityType ActivityType = ActivityType::LEVEL;
  int ActivityBuffType = 0;   // ActivityBuffType flags
  int ActivityBuffScope = 0;  // ActivityBuffScope flags
  int ActivityIndex = 0;      // slot 1 to 6 of its gate
  std::string GateUIRes;
  std::string PreviewUIRes;
  std::string StartUIRes;
  std::string MainUIRes;
  std::string TaskRewardUIRes;
  int LevelId = 0;
  int Prosperity = 0;  // the dragon power needed before it can be started
  std::string NameKey;
  std::string BBKey;
  std::string BBKey2;
  int ActivityPointId = 0;
  int ActivityPointId1 = 0;
  int ActivityPointId2 = 0;
  int ActivityPointId3 = 0;
  int ActivityPointVipId = 0;
  int ActivityPointVipId1 = 0;
  int ActivityPointVipId2 = 0;
  int ActivityPointVipId3 = 0;
  int ActivityPointHideId = 0;
  int GoldTicketPrice = 0;
  std::string AppleShopID;
  int TaskAwardDrop = 0;
  int64_t PreviewTimeStamp = 0;
  int64_t StartTimeStamp = 0;
  int64_t RewardTimeStamp = 0;
  int64_t CloseTimeStamp = 0;
  int DoublePriceFirst = 0;
  int DoublePriceFirstReset = 0;
  int DoublePriceMultiple = 0;
  int DoublePriceMaxReset = 0;
  bool PopUp = false;  // the manager opens its windows by itself
  std::string PointIcon;
  std::string PointIconAtlas;
  Ptr<PointList> pointInfo;
  Ptr<PointList> pointInfo1;
  Ptr<PointList> pointInfo2;
  Ptr<PointList> pointInfo3;
  Ptr<PointList> vipPointInfo;
  Ptr<PointList> vipPointInfo1;
  Ptr<PointList> vipPointInfo2;
  Ptr<PointList> vipPointInfo3;
  Ptr<PointList> HidePointInfo;
  std::vector<Ptr<RewardItem>> RewardInfo;
  bool Reopen = false;
  int LineId = -1;
  int PlayNumber = -1;
  std::optional<std::vector<int>> OrderItem;
  std::optional<std::vector<int>> OrderPeople;
  std::optional<std::vector<int>> OrderGroupId;
  std::optional<std::vector<int>> ChainId;
  std::optional<OrderedMap<int, std::vector<Ptr<ActivityOrder>>>> orderInfo;
  Ptr<PointList2> orderPointInnfo;

 private:
  const PointList* Choose(const Ptr<PointList>& high, const Ptr<PointList>& highLocked, const Ptr<PointList>& low,
                          const Ptr<PointList>& lowLocked) const;
};

// The tables of the timed activities. The point, order and id tables are read once at start-up; an activity's row is
// read when the web service first reports it.
class ActivityConfig {
 public:
  static void LoadConfig();
  // Once the player's data are in; nothing to do.
  static void LoadInit() {}
  // At an account change: forgets what the web service said. The tables stay.
  static void ClearConfig();
  static void InitConfig(const ServerActivityDatas& datas);

  static std::vector<Ptr<ActivityInfo>> GetActivitys(ActivityState state, int64_t time);
  static Ptr<ActivityInfo> GetActivity(ActivityState state, int64_t time);
  // A cell of each table as it stands.
  static std::optional<std::string> GetActivity(std::string_view id, std::string_view column);
  static std::optional<std::string> GetActivityPoint(std::string_view id, std::string_view column);
  static std::optional<std::string> GetActivityMiningOrder(std::string_view id, std::string_view column);
  static std::optional<std::string> GetActivityMiningPoints(std::string_view id, std::string_view column);

  static inline bool loaded = false;
  static inline OrderedMap<int, Ptr<PointList>> activityPointInfos;
  static inline OrderedMap<int, Ptr<ActivityInfo>> activityInfos;
  static inline std::vector<int> activityIds;
  static inline int conditionParam1 = 0;  // the new-homeland level from which a casual activity takes its first lists
  static inline int conditionParam2 = 0;  // the new-homeland cloud group whose opening chooses between them
  static inline OrderedMap<int, Ptr<PointList2>> activityPointInfos2;
  static inline OrderedMap<int, std::vector<Ptr<ActivityOrder>>> activityOrderGroups;
};

}  // namespace fern
