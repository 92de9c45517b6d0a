/*
 * Turns the activity tables and the server's schedule into ActivityInfo objects and answers which
 * activities are in a given state. LoadConfig comes first and reads point lists, order groups and
 * known activity ids. InitConfig then builds an ActivityInfo for each known id the server names,
 * links it to those shared lists and copies the times into it. State queries compare a time with
 * these stamps, and the point list of a casual activity is chosen at each request from the
 * player's progress.
 */
#include "activities/activity_config.h"

#include <numeric>

#include "base/errors.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/score/score_system_control.h"
#include "level/level_persistent_controller.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "platform/app/random.h"

namespace fern {
namespace {

constexpr char kActivities[] = "table_activity";
constexpr char kPoints[] = "table_activity_points";
constexpr char kOrders[] = "table_activity_miningorde";
constexpr char kOrderPoints[] = "table_activity_miningorde_points";
// Rows of the base settings whose values LoadConfig puts into conditionParam1 and conditionParam2,
// the level and the cloud group that Choose tests.
constexpr int kCasualLevelRow = 529;
constexpr int kCasualGroupRow = 530;

// Builds the name of a numbered column: "TaskAwardNum" and 2 give "TaskAwardNum2".
std::string Column(std::string_view name, int index) { return std::string(name) + std::to_string(index); }

// An id without a list gives a null pointer, so the point lists of an activity may be missing.
Ptr<PointList> ListOf(const OrderedMap<int, Ptr<PointList>>& lists, int id) { return lists.GetOr(id); }

// Whether the cloud group that chooses a casual activity's lists is open on the new homeland.
bool HeroicGroupUnlocked(int group) {
  // Whatever is not there, be it the cache, the level or its data controller, counts as locked.
  const Ptr<ILevelCacheProxy>& cache = GameServer::GetInstance().levelPersist;
  if (!cache) return false;
  const Ptr<Persistence::Level> level = cache->GetLevel(GameConstants::HeroicInstanceLevelID);
  return level && level->dataController && level->dataController->IsUnlocked(group);
}

std::optional<std::string> CellText(std::string_view table, std::string_view id, std::string_view column) {
  const MaybeText cell = TableRow(table, id).Get(column);
  if (!cell) return std::nullopt;
  // Copied into a string of its own, because the row it was read from is gone after this function.
  return std::string(*cell);
}

}  // namespace

// Rows.

void PointItem::LoadCsv(const TableRow& row) {
  Id = row.Id();
  ActivityPointId = row.Int("ActivityPointId");
  Score = row.Int("Score");
  Type = row.Int("Type");
  TypeId = row.Int("TypeId");
  TypeNum = row.Int("TypeNum");
  ToLocation = row.Int("SentPlace");
  Price = row.Int("Price");
  SpecialLogo = row.Int("SpecialLogo");
}

void PointItem2::LoadCsv(const TableRow& row) {
  // The key comes from the ActivityID column, so these lists are found by the activity's own id
  // and not by a point id, as SetPointInfo2 does.
  ActivityPointId = row.Int("ActivityID");
  Score = row.Int("Score");
  IconId = row.Int("RewardIcon");
  DropId = row.Int("Reward");
}

void RewardItem::LoadCsv(const TableRow& row, int index) {
  Type = row.Int(Column("TaskAwardType", index));
  TypeId = row.Int(Column("TaskAwardTypeID", index));
  TypeNum = row.Int(Column("TaskAwardNum", index));
}

void ActivityOrder::LoadCsv(const TableRow& row) {
  Id = row.Id();
  GroupId = row.Int("OrderGroupID");
  Priority = row.Int("OrderNum");
  ItemIds = row.Ints("ItemIDs", ',');
  // Weights, least counts and item ids are parallel lists. A row whose lengths differ is refused,
  // as RandomCount uses one index for all of them.
  const std::vector<int> weights = row.Ints("ItemProbability", ',');
  ItemMin = row.Ints("ItemMin", ',');
  if (weights.size() != ItemIds.size() || ItemMin.size() != ItemIds.size())
    row.Refuse("ItemProbability", "one weight and one least count for each item");
  ItemTotal = row.Int("ItemTotal");
  UnlockType = row.Enum<eUnlockType>("UnlockType");
  UnlockParam = row.Int("UnlockingConditions");
  AwardId = row.Int("OrderAward");
  const float sum = static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0));
  float below = 0;
  // Turns the weights into neighbouring ranges between 0 and 1. Weights 1 and 3 give 0 to 0.25 and
  // 0.25 to 1; a weight of 0 gives an empty range that no draw can hit.
  for (int weight : weights) {
    probalityMin.push_back(sum > 0 ? below / sum : 0);
    below += static_cast<float>(weight);
    probalityMax.push_back(sum > 0 ? below / sum : 0);
  }
}

// A DEFAULT order is open whatever the event. The others need both the kind of event and its
// parameter to match, such as COMPLETE_ORDER with the id of the order before.
bool ActivityOrder::IsUnlock(eUnlockType type, int param) const {
  if (UnlockType == eUnlockType::DEFAULT) return true;
  return type == UnlockType && param == UnlockParam;
}

// Starts from the least counts and hands out the rest one by one. Least counts 1 and 2 with a
// total of 5 leave 2 draws, so the result adds up to 5. If the least counts already reach the
// total, they are returned as they are.
std::vector<int> ActivityOrder::RandomCount() const {
  std::vector<int> counts = ItemMin;
  const int extra = ItemTotal - std::accumulate(ItemMin.begin(), ItemMin.end(), 0);
  // Weights that sum to nothing leave every item at its least count, as no draw could land.
  const bool drawable = !probalityMax.empty() && probalityMax.back() > 0;
  for (int n = 0; drawable && n < extra; ++n) {
    for (;;) {
      const float r = platform::Random::Value();
      // Finds the range that holds r, with the lower end included and the upper end not. With
      // ranges 0 to 0.25 and 0.25 to 1, r = 0.25 takes the second item.
      size_t item = 0;
      while (item < counts.size() && !(probalityMin[item] <= r && probalityMax[item] > r)) ++item;
      if (item == counts.size()) continue;  // r was 1
      ++counts[item];
      break;
    }
  }
  return counts;
}

// ActivityInfo.

void ActivityInfo::LoadCsv(std::string_view id) {
  const TableRow row(kActivities, ParseInt(id));
  Id = row.Id();
  ActivityStyle = row.Enum<fern::ActivityStyle>("ActivityStyle");
  ActivityType = row.Enum<fern::ActivityType>("ActivityType");
  ActivityBuffType = row.Int("ActivityBuffType");
  ActivityBuffScope = row.Int("ActivityBuffScope");
  ActivityIndex = row.Int("ActivityIndex");
  GateUIRes = row.Text("GateUIRes");
  PreviewUIRes = row.Text("PreviewUIRes");
  StartUIRes = row.Text("StartUIRes");
  MainUIRes = row.Text("MainUIRes");
  TaskRewardUIRes = row.Text("TaskRewardUIRes");
  LevelId = row.Int("LevelId");
  Prosperity = row.Int("Prosperity");
  NameKey = row.Text("NameKey");
  BBKey = row.Text("BBKey");
  BBKey2 = row.Text("BBKey2");
  ActivityPointId = row.Int("ActivityPointId");
  ActivityPointId1 = row.Int("ActivityPointId1");
  ActivityPointId2 = row.Int("ActivityPointId2");
  ActivityPointId3 = row.Int("ActivityPointId3");
  ActivityPointVipId = row.Int("ActivityPointVipId");
  ActivityPointVipId1 = row.Int("ActivityPointVipId1");
  ActivityPointVipId2 = row.Int("ActivityPointVipId2");
  ActivityPointVipId3 = row.Int("ActivityPointVipId3");
  ActivityPointHideId = row.Int("HidePointId");
  GoldTicketPrice = row.Int("GoldTicketPrice");
  AppleShopID = row.Text("AppleShopID");
  TaskAwardDrop = row.Int("TaskAwardDrop");
  // Emptied first, so that loading the same object again doesn't add three more rewards.
  RewardInfo.clear();
  for (int index = 1; index <= 3; ++index) {
    const Ptr<RewardItem> reward = Make<RewardItem>();
    reward->LoadCsv(row, index);
    RewardInfo.push_back(reward);
  }
  DoublePriceFirst = row.Int("DoublePriceFirst");
  DoublePriceFirstReset = row.Int("DoublePriceFirstReset");
  DoublePriceMultiple = row.Int("DoublePriceMultiple");
  DoublePriceMaxReset = row.Int("DoublePriceMaxReset");
  PopUp = row.Int("PopUp") == 1;
  PointIcon = row.Text("PointIcon");
  PointIconAtlas = row.Text("PointIconAtlas");
  Reopen = false;
  // Other types leave these lists unset, which is why readers use value_or with an empty list.
  if (ActivityType == fern::ActivityType::ORDER) {
    OrderItem = row.Ints("MiningOrde_Item", ',');
    OrderPeople = row.Ints("MiningOrde_People", ',');
    OrderGroupId = row.Ints("MiningOrde_ID", ',');
    ChainId = row.Ints("MiningOrde_Merge", ',');
    // OperationalActivities pairs customers and groups by position, so unequal lists are refused
    // here.
    if (OrderGroupId->size() != OrderPeople->size())
      row.Refuse("MiningOrde_ID", "one order group for each customer of MiningOrde_People");
  }
}

// Takes over only the schedule and the run's numbers; all else stays as the table gave it. Reopen
// is set only by an is_restart of exactly 1.
void ActivityInfo::CopyServerData(const ServerActivityData& server) {
  PreviewTimeStamp = server.preview_time;
  StartTimeStamp = server.start_time;
  RewardTimeStamp = server.reward_time;
  CloseTimeStamp = server.close_time;
  Reopen = server.is_restart == 1;
  LineId = server.line_id;
  PlayNumber = server.play_number;
}

// With all four stamps at 0, IsInState answers true only for CLOSE at any time from 0 on, so no
// separate closed flag is needed.
void ActivityInfo::CopyCloseData() {
  Reopen = false;
  LineId = -1;
  PlayNumber = -1;
  PreviewTimeStamp = StartTimeStamp = RewardTimeStamp = CloseTimeStamp = 0;
}

void ActivityInfo::SetPointInfo(const OrderedMap<int, Ptr<PointList>>& lists) {
  pointInfo = ListOf(lists, ActivityPointId);
  pointInfo1 = ListOf(lists, ActivityPointId1);
  pointInfo2 = ListOf(lists, ActivityPointId2);
  pointInfo3 = ListOf(lists, ActivityPointId3);
}

// Takes the same map as SetPointInfo, as both kinds of list come from one table and differ only by
// their ids.
void ActivityInfo::SetVipPointInfo(const OrderedMap<int, Ptr<PointList>>& lists) {
  vipPointInfo = ListOf(lists, ActivityPointVipId);
  vipPointInfo1 = ListOf(lists, ActivityPointVipId1);
  vipPointInfo2 = ListOf(lists, ActivityPointVipId2);
  vipPointInfo3 = ListOf(lists, ActivityPointVipId3);
}

void ActivityInfo::SetHidePointInfo(const OrderedMap<int, Ptr<PointList>>& lists) {
  HidePointInfo = ListOf(lists, ActivityPointHideId);
}

void ActivityInfo::SetOrderInfo(const OrderedMap<int, std::vector<Ptr<ActivityOrder>>>& groups) {
  if (ActivityType != fern::ActivityType::ORDER) return;
  // Starts with an empty map, so groups from an earlier call don't remain.
  orderInfo.emplace();
  for (int group : OrderGroupId.value_or(std::vector<int>{})) {
    const std::vector<Ptr<ActivityOrder>>* orders = groups.Find(group);
    // A group without rows is logged and left out, and the other groups are still linked. Readers
    // must therefore expect that a group can't be found.
    if (!orders) {
      platform::Log::Error("Missing Activity order info");
      continue;
    }
    orderInfo->TryAdd(group, *orders);
  }
}

void ActivityInfo::SetPointInfo2(const OrderedMap<int, Ptr<PointList2>>& lists) {
  if (ActivityType != fern::ActivityType::ORDER) return;
  // Looked up by the activity's own id, in line with the key that PointItem2 reads.
  orderPointInnfo = lists.GetOr(Id);
}

// Each state includes its first moment and excludes its last. With stamps 100, 200, 300 and 400,
// time 200 is START and no longer PRE, and 400 is CLOSE. As long as the stamps rise, exactly one
// state fits a time.
bool ActivityInfo::IsInState(ActivityState state, int64_t time) const {
  switch (state) {
    case ActivityState::WAIT: return time < PreviewTimeStamp;
    case ActivityState::PRE: return PreviewTimeStamp <= time && time < StartTimeStamp;
    case ActivityState::START: return StartTimeStamp <= time && time < RewardTimeStamp;
    case ActivityState::REWARD: return RewardTimeStamp <= time && time < CloseTimeStamp;
    case ActivityState::CLOSE: return time >= CloseTimeStamp;
  }
  return false;
}

// Two tests choose among four lists: the level on the new homeland, where reaching conditionParam1
// is enough, and whether the cloud group is open. A level that can't be read counts as 0. The
// result may be null if the chosen list is missing.
const PointList* ActivityInfo::Choose(const Ptr<PointList>& high, const Ptr<PointList>& highLocked,
                                      const Ptr<PointList>& low, const Ptr<PointList>& lowLocked) const {
  const bool grown = HeroicInstanceLevelOr(0) >= ActivityConfig::conditionParam1;
  const bool unlocked = HeroicGroupUnlocked(ActivityConfig::conditionParam2);
  if (grown) return (unlocked ? high : highLocked).Get();
  return (unlocked ? low : lowLocked).Get();
}

// Only casual activities depend on progress; the others use their first list. For casual ones the
// answer can change between calls as the player moves on.
const PointList* ActivityInfo::PointInfo() const {
  if (ActivityType != fern::ActivityType::CASUAL) return pointInfo.Get();
  return Choose(pointInfo, pointInfo1, pointInfo2, pointInfo3);
}

const PointList* ActivityInfo::VipPointInfo() const {
  if (ActivityType != fern::ActivityType::CASUAL) return pointInfo.Get();
  return Choose(vipPointInfo, vipPointInfo1, vipPointInfo2, vipPointInfo3);
}

int64_t ActivityInfo::ConvertToDateTime(std::string_view text) {
  std::vector<int> parts;
  size_t begin = 0;
  // Cuts the text at its dots. The last piece ends at the end of the text, and a dot at the very
  // end yields one more, empty piece.
  while (begin <= text.size()) {
    const size_t end = std::min(text.find('.', begin), text.size());
    parts.push_back(ParseInt(text.substr(begin, end - begin)));
    begin = end + 1;
  }
  // The parts are used by fixed position below, so any other number of them is an error.
  if (parts.size() != 6) throw ParseError("a date of six numbers: " + std::string(text));
  const platform::CivilTime local{
      .year = parts[0], .month = parts[1], .day = parts[2], .hour = parts[3], .minute = parts[4], .second = parts[5]};
  const int64_t asUtc = local.ToSeconds();
  // The date is local time but was first counted as if it were UTC, so the offset is taken off.
  // With an offset of 3600 seconds, 12:00 local becomes 11:00 UTC.
  return asUtc - platform::Clock::UtcOffset(asUtc);
}

// The tables.

void ActivityConfig::LoadConfig() {
  // The tables are read once; later calls return here and keep the lists that activities already
  // share.
  if (loaded) return;
  loaded = true;
  conditionParam1 = BaseSetting(kCasualLevelRow);
  conditionParam2 = BaseSetting(kCasualGroupRow);

  activityPointInfos.Clear();
  for (const TableRow& row : TableRow::All(kPoints)) {
    const Ptr<PointItem> item = Make<PointItem>();
    item->LoadCsv(row);
    // The first item of an id creates its list. The reference points into the map, so the new list
    // is stored there directly.
    Ptr<PointList>& list = activityPointInfos.GetOrAdd(item->ActivityPointId);
    if (!list) list = Make<PointList>();
    list->items.push_back(item);
  }
  activityPointInfos2.Clear();
  for (const TableRow& row : TableRow::All(kOrderPoints)) {
    const Ptr<PointItem2> item = Make<PointItem2>();
    item->LoadCsv(row);
    Ptr<PointList2>& list = activityPointInfos2.GetOrAdd(item->ActivityPointId);
    if (!list) list = Make<PointList2>();
    list->items.push_back(item);
  }
  activityIds.clear();
  // Only the ids are kept now. The rest of a row is read in InitConfig, when the server names that
  // activity.
  for (const TableRow& row : TableRow::All(kActivities)) activityIds.push_back(row.Id());
  activityOrderGroups.Clear();
  for (const TableRow& row : TableRow::All(kOrders)) {
    const Ptr<ActivityOrder> order = Make<ActivityOrder>();
    order->LoadCsv(row);
    activityOrderGroups.GetOrAdd(order->GroupId).push_back(order);
  }
}

// Drops the activities but not the tables: loaded stays true, so the next InitConfig can build
// them again from the lists in memory.
void ActivityConfig::ClearConfig() { activityInfos.Clear(); }

void ActivityConfig::InitConfig(const ServerActivityDatas& datas) {
  // Checks an id before its row is loaded. An unknown one is logged and skipped, so the rest of
  // the server's data still applies. Before LoadConfig has run, every id is unknown.
  const auto known = [](int id) {
    if (std::ranges::find(activityIds, id) != activityIds.end()) return true;
    Logger::LogError("Missing ActivityInfo ", id);
    return false;
  };
  const auto infoOf = [](int id) {
    // An activity that exists already is reused, so those who hold its pointer see the new times.
    if (const Ptr<ActivityInfo>* info = activityInfos.Find(id)) return *info;
    const Ptr<ActivityInfo> info = Make<ActivityInfo>();
    info->LoadCsv(std::to_string(id));
    info->SetPointInfo(activityPointInfos);
    info->SetVipPointInfo(activityPointInfos);
    info->SetHidePointInfo(activityPointInfos);
    // Has to follow LoadCsv, which sets the type and the group ids that this call depends on.
    info->SetOrderInfo(activityOrderGroups);
    info->SetPointInfo2(activityPointInfos2);
    activityInfos.Add(info->Id, info);
    return info;
  };
  for (const ServerActivityData& open : datas.open) {
    if (known(open.act_id)) infoOf(open.act_id)->CopyServerData(open);
  }
  // Handled after the open ones, so an id in both lists ends up closed.
  for (int closed : datas.close) {
    if (known(closed)) infoOf(closed)->CopyCloseData();
  }
}

// Gives every activity in that state, or an empty list; the overload of GetActivity below stops at
// the first match and gives null if there is none.
std::vector<Ptr<ActivityInfo>> ActivityConfig::GetActivitys(ActivityState state, int64_t time) {
  std::vector<Ptr<ActivityInfo>> found;
  for (const auto& [id, info] : activityInfos) {
    if (info->IsInState(state, time)) found.push_back(info);
  }
  return found;
}

Ptr<ActivityInfo> ActivityConfig::GetActivity(ActivityState state, int64_t time) {
  for (const auto& [id, info] : activityInfos) {
    if (info->IsInState(state, time)) return info;
  }
  return nullptr;
}

// Reads the table directly, so it also works for activities the server hasn't named. An absent
// cell gives nullopt, which callers can tell from an empty text.
std::optional<std::string> ActivityConfig::GetActivity(std::string_view id, std::string_view column) {
  return CellText(kActivities, id, column);
}

std::optional<std::string> ActivityConfig::GetActivityPoint(std::string_view id, std::string_view column) {
  return CellText(kPoints, id, column);
}

std::optional<std::string> ActivityConfig::GetActivityMiningOrder(std::string_view id, std::string_view column) {
  return CellText(kOrders, id, column);
}

std::optional<std::string> ActivityConfig::GetActivityMiningPoints(std::string_view id, std::string_view column) {
  return CellText(kOrderPoints, id, column);
}

}  // namespace fern
