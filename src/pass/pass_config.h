#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/time/date_time.h"

namespace fern {

class TableRow;

// Where a season is in its life, on the trusted clock.
enum class PassState { WAIT = 0, PRE = 1, START = 2, REWARD = 3, CLOSE = 4 };

// What a step of the track gives, as the tables number it.
enum class PassRewardType {
  ARTICLE = 1,
  BOX_BUFF = 3,
  PHY_BUFF = 4,
  SHOP_BUFF = 5,
  ORDER_BUFF = 6,
  HEAD_ICON = 20,
  BOTTOM_FRAME = 100,
  HEAD_FRAME = 101,
  DIAMOND = 1002,
  MAGIC = 1012,
  GOLD = 1013,
  PHYSICAL = 1015,
  CHECKIN = 1036,
  CREATURE = 524288,
};

enum class PassTaskType { DAY = 2, WEEK = 3 };

// One step of a reward track; its place in the track (from 0) is its index everywhere.
class PassPointItem : public Object {
 public:
  void LoadCsv(std::string_view id);
  void LoadCsv(const TableRow& row);

  int PassPointId = 0;
  int Score = 0;  // points needed to reach it, counted from the season's start
  PassRewardType FreeRewardType = PassRewardType::ARTICLE;
  int FreeRewardId = 0;
  int FreeRewardNum = 0;  // a count or a percent; the icon's id for a head icon
  int FreeToLocation = 0;
  std::string FreeNameKey;
  std::string FreeDescKey;
  PassRewardType VipRewardType = PassRewardType::ARTICLE;
  int VipRewardId = 0;
  int VipRewardNum = 0;
  int VipToLocation = 0;
  std::string VipNameKey;
  std::string VipDescKey;
  int NeedScore = 0;  // from the step before
};

// The steps of one track, shared by every season that names it.
class PassPointList : public Object {
 public:
  std::vector<Ptr<PassPointItem>> items;
};

// One pass task of a season.
class PassTaskInfo : public Object {
 public:
  void LoadCsv(std::string_view id);
  void LoadCsv(const TableRow& row);

  int TaskId = 0;
  int PassId = 0;
  std::string NameKey;
  int TaskIcon = 0;
  int PointNum = 0;
  int TaskGroup = 0;
  fern::PassTaskType PassTaskType = fern::PassTaskType::DAY;
  int TaskSwPara1 = 0;  // hours after the season's start at which it opens
  int TaskSwPara2 = 0;  // and closes
  int TaskSwPara3 = 0;
  int TotalCount = 0;
  int CompleteCost = 0;
  int64_t StartTimeStamp = 0;
  int64_t EndTimeStamp = 0;
};

// One season of the pass.
class PassInfo : public Object {
 public:
  static constexpr int64_t __HOUR_TO_SECOND__ = 3600;

  void LoadCsv(std::string_view id);
  void LoadCsv(const TableRow& row);

  bool IsInState(PassState state, int64_t timeStamp) const;
  void SetPointInfo(const Ptr<PassPointList>& list);
  void SetTaskInfo(const OrderedMap<int, Ptr<PassTaskInfo>>& tasks);
  // The steps whose score the points reach.
  int GetPointLevel(int score) const;
  int GetPointMaxLevel() const;
  // The score of the first step beyond these points; the points themselves past the last.
  int GetPointNextScore(int score) const;
  Ptr<PassTaskInfo> GetTask(int taskId) const;
  // The tasks of the kind whose window holds the moment, in table order.
  std::vector<Ptr<PassTaskInfo>> GetTasks(int64_t timeStamp, fern::PassTaskType type) const;
  const std::vector<Ptr<PassPointItem>>& PointInfo() const;
  const OrderedMap<int, Ptr<PassTaskInfo>>& TaskInfo() const { return taskInfo; }
  // The dotted local time of the tables, "2026.1.5.0.0.0".
  static DateTime ConvertToDateTime(std::string_view text);

  int Id = 0;
  int PassPointId = 0;
  std::string NameKey;
  std::string DescKey;
  std::string GateUIRes;
  std::string PreviewUIRes;
  std::string StartUIRes;
  int64_t PreviewTimeStamp = 0;
  int64_t StartTimeStamp = 0;
  int64_t RewardTimeStamp = 0;
  int64_t CloseTimeStamp = 0;
  int BoxBuffFree = 0, BoxBuffVip = 0;
  int PhyBuffFree = 0, PhyBuffVip = 0;
  int ShopBuffFree = 0, ShopBuffVip = 0;
  int OrderBuffFree = 0, OrderBuffVip = 0;
  int BubbleType = -1;
  std::string CompleteTaskSound;
  int UltimatePrizeImg = 0;
  int UltimatePrizeSkinId = 0;
  int Parameter1 = 0;
  int BuyLevel1 = 0, BuyLevel2 = 0, BuyLevel3 = 0;
  int BoxBuffReward = 0, PhyBuffReward = 0, ShopBuffReward = 0, OrderBuffReward = 0;
  int BoxBuffTotal = 0, PhyBuffTotal = 0, ShopBuffTotal = 0, OrderBuffTotal = 0;
  int EnergyPoint = 0;
  int MaxScore = 0;

 private:
  Ptr<PassPointList> pointInfo;
  OrderedMap<int, Ptr<PassTaskInfo>> taskInfo;
};

// The tables of the season pass: its seasons, their tracks and their tasks, read once at start-up.
class PassConfig {
 public:
  static void LoadConfig();
  // For tests that change the tables.
  static void Reload();

  // The first season, in table order, that is in that state at that moment; none when no season is.
  static Ptr<PassInfo> GetPass(PassState state, int64_t timeStamp);
  static std::vector<Ptr<PassInfo>> GetPasses(PassState state, int64_t timeStamp);
  static Ptr<PassInfo> GetPassById(int id);
  // One cell of the pass tables.
  static std::string GetPass(std::string_view id, std::string_view field);
  static std::string GetPassPoint(std::string_view id, std::string_view field);
  static std::string GetPassTask(std::string_view id, std::string_view field);

  static inline bool loaded = false;
  static inline OrderedMap<int, Ptr<PassInfo>> passInfos;
  static inline OrderedMap<int, Ptr<PassPointList>> passPointInfos;
  static inline OrderedMap<int, OrderedMap<int, Ptr<PassTaskInfo>>> passTaskInfos;
};

// The gift packs that the pass's gift window offers, by how much tribe power the player lacks.
class PassGiftConfig {
 public:
  struct GiftConfig {
    int Id = 0;
    int PopulationMin = 0;
    int PopulationMax = 0;
    int SystemID = -1;
    int Power = 0;
  };

  static void LoadConfig();
  // The row whose range holds the value; the first below them all, the last above them all, none in a gap.
  static const GiftConfig* GetConfig(int value);

  static inline bool loaded = false;
  static inline std::vector<GiftConfig> configs;  // by row id
};

}  // namespace fern
