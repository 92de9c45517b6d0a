/*
 * Loads the pass seasons with their reward steps and tasks from the tables, and answers which
 * season, level or task applies at a given time or score. PassConfig groups steps by track and
 * tasks by season, then hands them to each season, which derives its buff totals, step costs and
 * task times from them. The seasons share these step and task objects rather than copying them.
 * PassGiftConfig separately picks a gift pack by a value that falls in its range.
 */
#include "pass/pass_config.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "core/time/time_helper.h"

namespace fern {
namespace {

constexpr char kPassTable[] = "table_pass";
constexpr char kPointTable[] = "table_pass_points";
constexpr char kTaskTable[] = "table_pass_task";
constexpr char kGiftTable[] = "table_pass_gift";

int64_t LocalStamp(const TableRow& row, std::string_view column) {
  return TimeHelper::GetLocalUnixTimeStamp(PassInfo::ConvertToDateTime(row.Text(column)));
}

// PointInfo returns a reference, so a season without a track needs an empty list that outlives the
// call.
const std::vector<Ptr<PassPointItem>>& NoSteps() {
  static const std::vector<Ptr<PassPointItem>> none;
  return none;
}

}  // namespace

// A step.

void PassPointItem::LoadCsv(std::string_view id) { LoadCsv(TableRow(kPointTable, id)); }

// Reads the raw columns; NeedScore depends on the step before and is set by
// PassInfo::SetPointInfo. The Vip reward fields come from columns named PassReward.
void PassPointItem::LoadCsv(const TableRow& row) {
  PassPointId = row.Int("PassPointId");
  Score = row.Int("Score");
  FreeRewardType = row.Enum<PassRewardType>("FreeRewardType");
  FreeRewardId = row.Int("FreeRewardId");
  FreeRewardNum = row.Int("FreeRewardNum");
  FreeToLocation = row.Int("FreeToLocation");
  FreeNameKey = row.Text("FreeName");
  FreeDescKey = row.Text("FreeDescription");
  VipRewardType = row.Enum<PassRewardType>("PassRewardType");
  VipRewardId = row.Int("PassRewardId");
  VipRewardNum = row.Int("PassRewardNum");
  VipToLocation = row.Int("VipToLocation");
  VipNameKey = row.Text("VipName");
  VipDescKey = row.Text("VipDescription");
}

// A task.

void PassTaskInfo::LoadCsv(std::string_view id) { LoadCsv(TableRow(kTaskTable, id)); }

// The start and end stamps aren't in the row: SetTaskInfo works them out from TaskSwPara1 and
// TaskSwPara2 once the season's start is known.
void PassTaskInfo::LoadCsv(const TableRow& row) {
  TaskId = row.Id();
  PassId = row.Int("PassId");
  NameKey = row.Text("TaskNameKey");
  TaskIcon = row.Int("TaskIcon");
  PointNum = row.Int("PointNum");
  TaskGroup = row.Int("TaskGroup");
  PassTaskType = row.Enum<fern::PassTaskType>("SubTaskType");
  TaskSwPara1 = row.Int("TaskSwPara1");
  TaskSwPara2 = row.Int("TaskSwPara2");
  TaskSwPara3 = row.Int("TaskSwPara3");
  TotalCount = row.Int("TaskAimPara4");
  CompleteCost = row.Int("CompleteCost");
}

// A season.

void PassInfo::LoadCsv(std::string_view id) { LoadCsv(TableRow(kPassTable, id)); }

void PassInfo::LoadCsv(const TableRow& row) {
  Id = row.Id();
  PassPointId = row.Int("PassPointId");
  NameKey = row.Text("NameKey");
  DescKey = row.Text("DescKey");
  GateUIRes = row.Text("GateUIRes");
  PreviewUIRes = row.Text("PreviewUIRes");
  StartUIRes = row.Text("StartUIRes");
  PreviewTimeStamp = LocalStamp(row, "PreviewTimeStamp");
  StartTimeStamp = LocalStamp(row, "StartTimeStamp");
  RewardTimeStamp = LocalStamp(row, "RewardTimeStamp");
  CloseTimeStamp = LocalStamp(row, "CloseTimeStamp");
  BoxBuffFree = row.Int("BoxBuffFree");
  BoxBuffVip = row.Int("BoxBuffVip");
  PhyBuffFree = row.Int("PhyBuffFree");
  PhyBuffVip = row.Int("PhyBuffVip");
  ShopBuffFree = row.Int("ShopBuffFree");
  ShopBuffVip = row.Int("ShopBuffVip");
  OrderBuffFree = row.Int("OrderBuffFree");
  OrderBuffVip = row.Int("OrderBuffVip");
  BubbleType = row.Int("BubbleType");
  CompleteTaskSound = row.Text("CompleteTaskSound");
  UltimatePrizeImg = row.Int("UltimatePrizeImg");
  UltimatePrizeSkinId = row.Int("UltimatePrizeSkinID");
  Parameter1 = row.Int("Parameter1");
  BuyLevel1 = row.Int("BuyLevel1");
  BuyLevel2 = row.Int("BuyLevel2");
  BuyLevel3 = row.Int("BuyLevel3");
  EnergyPoint = row.Int("EnergyPoint");
  // Works out the totals without steps, so they hold just the free and VIP buffs until a track is
  // set. It has to follow the buff columns it adds up.
  SetPointInfo(nullptr);
}

// Turns six numbers parted by dots into a time, from year down to second. Empty parts are skipped
// before counting, and a count other than six throws.
DateTime PassInfo::ConvertToDateTime(std::string_view text) {
  const std::vector<std::string_view> parts = SplitNonEmpty(text, '.');
  if (parts.size() != 6) throw ParseError(Format("\"{0}\" is no time of six numbers parted by dots", text));
  int numbers[6];
  for (size_t i = 0; i < 6; ++i) numbers[i] = ParseInt(parts[i]);
  return DateTime(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

// Each span includes its start and excludes its end, so with stamps in rising order a moment
// belongs to one state. With a preview at 100 and a start at 200, 199 is PRE and 200 is START.
bool PassInfo::IsInState(PassState state, int64_t t) const {
  switch (state) {
    case PassState::WAIT: return t < PreviewTimeStamp;
    case PassState::PRE: return PreviewTimeStamp <= t && t < StartTimeStamp;
    case PassState::START: return StartTimeStamp <= t && t < RewardTimeStamp;
    case PassState::REWARD: return RewardTimeStamp <= t && t < CloseTimeStamp;
    case PassState::CLOSE: return t >= CloseTimeStamp;
  }
  return false;
}

void PassInfo::SetPointInfo(const Ptr<PassPointList>& list) {
  pointInfo = list;
  // Reset because a season gets here twice, first from LoadCsv and then with its track; without
  // this the sums would build up.
  BoxBuffReward = PhyBuffReward = ShopBuffReward = OrderBuffReward = 0;
  MaxScore = 0;
  int previous = 0;
  for (const Ptr<PassPointItem>& step : PointInfo()) {
    // Scores are running totals and NeedScore is the part a step adds, so steps must come in
    // rising order. Scores 10, 25 and 45 give 10, 15 and 20, with a MaxScore of 45.
    step->NeedScore = step->Score - previous;
    previous = step->Score;
    MaxScore = std::max(MaxScore, step->Score);
    const int both = step->FreeRewardNum + step->VipRewardNum;
    switch (step->FreeRewardType) {
      case PassRewardType::BOX_BUFF: BoxBuffReward += both; break;
      case PassRewardType::PHY_BUFF: PhyBuffReward += both; break;
      case PassRewardType::SHOP_BUFF: ShopBuffReward += both; break;
      case PassRewardType::ORDER_BUFF: OrderBuffReward += both; break;
      default: break;
    }
  }
  BoxBuffTotal = BoxBuffFree + BoxBuffReward + BoxBuffVip;
  PhyBuffTotal = PhyBuffFree + PhyBuffReward + PhyBuffVip;
  ShopBuffTotal = ShopBuffFree + ShopBuffReward + ShopBuffVip;
  OrderBuffTotal = OrderBuffFree + OrderBuffReward + OrderBuffVip;
}

void PassInfo::SetTaskInfo(const OrderedMap<int, Ptr<PassTaskInfo>>& tasks) {
  taskInfo = tasks;
  for (const auto& [id, task] : taskInfo) {
    // The parameters are hours from the season's start: 24 and 48 make a task that runs through
    // the season's second day. The season's own StartTimeStamp must be loaded before this.
    task->StartTimeStamp = StartTimeStamp + task->TaskSwPara1 * __HOUR_TO_SECOND__;
    task->EndTimeStamp = StartTimeStamp + task->TaskSwPara2 * __HOUR_TO_SECOND__;
  }
}

const std::vector<Ptr<PassPointItem>>& PassInfo::PointInfo() const { return pointInfo ? pointInfo->items : NoSteps(); }

// Counts the steps whose score is reached, the exact score included. With steps at 10, 25 and 45,
// a score of 25 or 30 is level 2, and 9 is level 0.
int PassInfo::GetPointLevel(int score) const {
  int level = 0;
  for (const Ptr<PassPointItem>& step : PointInfo()) {
    if (step->Score <= score) ++level;
  }
  return std::min(level, GetPointMaxLevel());
}

int PassInfo::GetPointMaxLevel() const { return static_cast<int>(PointInfo().size()); }

// Gives the score of the first step still ahead: with steps at 10, 25 and 45, both 25 and 30 give
// 45. Past the last step it returns the score itself, so the distance left is 0.
int PassInfo::GetPointNextScore(int score) const {
  for (const Ptr<PassPointItem>& step : PointInfo()) {
    if (step->Score > score) return step->Score;
  }
  return score;
}

Ptr<PassTaskInfo> PassInfo::GetTask(int taskId) const { return taskInfo.GetOr(taskId); }

std::vector<Ptr<PassTaskInfo>> PassInfo::GetTasks(int64_t t, fern::PassTaskType type) const {
  std::vector<Ptr<PassTaskInfo>> tasks;
  for (const auto& [id, task] : taskInfo) {
    // A task is open from its start up to, but not including, its end.
    if (task->PassTaskType == type && task->StartTimeStamp <= t && t < task->EndTimeStamp) tasks.push_back(task);
  }
  return tasks;
}

// The tables.

void PassConfig::LoadConfig() {
  if (loaded) return;
  loaded = true;

  // Steps and tasks are grouped before the seasons are read, as each season looks up its own group
  // below.
  passPointInfos.Clear();
  for (const TableRow& row : TableRow::All(kPointTable)) {
    const Ptr<PassPointItem> step = Make<PassPointItem>();
    step->LoadCsv(row);
    Ptr<PassPointList>& list = passPointInfos.GetOrAdd(step->PassPointId);
    // The first step of a track finds a null entry, so its list is made here.
    if (!list) list = Make<PassPointList>();
    list->items.push_back(step);
  }

  passTaskInfos.Clear();
  for (const TableRow& row : TableRow::All(kTaskTable)) {
    const Ptr<PassTaskInfo> task = Make<PassTaskInfo>();
    task->LoadCsv(row);
    passTaskInfos.GetOrAdd(task->PassId).Set(task->TaskId, task);
  }

  passInfos.Clear();
  for (const TableRow& row : TableRow::All(kPassTable)) {
    const Ptr<PassInfo> info = Make<PassInfo>();
    info->LoadCsv(row);
    // A season whose track or tasks are missing is logged but still stored, with no steps or no
    // tasks.
    if (const auto* track = passPointInfos.Find(info->PassPointId))
      info->SetPointInfo(*track);
    else
      Logger::LogError("Missing PassPointInfo ", info->PassPointId);
    if (const auto* tasks = passTaskInfos.Find(info->Id))
      info->SetTaskInfo(*tasks);
    else
      Logger::LogError("Missing PassTaskInfo ", info->Id);
    passInfos.Set(info->Id, info);
  }
}

// Builds new objects, so a season fetched earlier keeps its old values and has to be fetched
// again.
void PassConfig::Reload() {
  loaded = false;
  LoadConfig();
}

// Returns the first season in the map's order when several are in the state, and null when none
// is.
Ptr<PassInfo> PassConfig::GetPass(PassState state, int64_t timeStamp) {
  for (const auto& [id, info] : passInfos) {
    if (info->IsInState(state, timeStamp)) return info;
  }
  return nullptr;
}

std::vector<Ptr<PassInfo>> PassConfig::GetPasses(PassState state, int64_t timeStamp) {
  std::vector<Ptr<PassInfo>> found;
  for (const auto& [id, info] : passInfos) {
    if (info->IsInState(state, timeStamp)) found.push_back(info);
  }
  return found;
}

Ptr<PassInfo> PassConfig::GetPassById(int id) { return passInfos.GetOr(id); }

// Reads the table directly, so it doesn't depend on LoadConfig having run.
std::string PassConfig::GetPass(std::string_view id, std::string_view field) {
  return TableRow(kPassTable, id).Text(field);
}

std::string PassConfig::GetPassPoint(std::string_view id, std::string_view field) {
  return TableRow(kPointTable, id).Text(field);
}

std::string PassConfig::GetPassTask(std::string_view id, std::string_view field) {
  return TableRow(kTaskTable, id).Text(field);
}

// The gift packs.

void PassGiftConfig::LoadConfig() {
  if (loaded) return;
  loaded = true;
  configs.clear();
  for (const TableRow& row : TableRow::All(kGiftTable)) {
    configs.push_back({.Id = row.Id(),
                       .PopulationMin = row.Int("PopulationMin"),
                       .PopulationMax = row.Int("PopulationMax"),
                       .SystemID = row.Int("SystemID"),
                       .Power = row.Int("Power")});
  }
  // GetConfig takes the front and back entries as the lowest and highest ranges, so ids should
  // rise with the population ranges.
  std::ranges::sort(configs, {}, &GiftConfig::Id);
}

// Both ends of a range count, and the lowest id wins where ranges overlap. With ranges 1 to 10 and
// 21 to 30, 5 gives the first, 0 falls back to the first, 31 to the last, and 15, in the gap,
// gives null. The pointer refers into configs, so it holds as long as that list isn't rebuilt.
const PassGiftConfig::GiftConfig* PassGiftConfig::GetConfig(int value) {
  if (configs.empty()) return nullptr;
  for (const GiftConfig& config : configs) {
    if (config.PopulationMin <= value && value <= config.PopulationMax) return &config;
  }
  if (value <= configs.front().PopulationMin) return &configs.front();
  if (value <= configs.back().PopulationMax) return nullptr;
  return &configs.back();
}

}  // namespace fern
