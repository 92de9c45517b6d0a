/*
 * Chooses what a filter group gives at this moment, and takes out discarded articles. GetList
 * looks up the group under the record's tableId, keeps the rows whose condition holds and adds up
 * their priorities; Filter then picks one of them by weight, while Probaility lists them all with
 * their chances. EnableDrop sends each row to the test that its ListingSearch names, and those
 * tests read the live state of the player, map and activities. The group index is shared by all
 * filters and filled on first use, whereas conditions are tested anew on each call.
 */
#include "merge/drops/filters/drop_filter.h"

#include <algorithm>
#include <unordered_set>

#include "activities/operational_activities.h"
#include "base/ordered_map.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/normal_article.h"
#include "merge/relations/group_relation.h"
#include "newhome/orders/order_season.h"
#include "persistence/player.h"
#include "platform/app/random.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

// The group index, for the whole run.
OrderedMap<int, std::vector<std::string>>& Groups() {
  static OrderedMap<int, std::vector<std::string>> groups;
  return groups;
}

TableRow Row(const std::string& key) { return TableRow(DropFilter::tableName, key); }

// Without the activities service, no activity counts as started.
bool ActivityStarted(int activityId) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  return activities && activities->IsActivityState(activityId, ActivityState::START);
}

}  // namespace

void DropFilter::ReadTable() {
  // Rows are appended, so this must run only while the index is empty; a second run would list
  // each row twice.
  for (const TableRow& row : TableRow::All(tableName)) {
    Groups().GetOrAdd(row.Int("GroupID")).emplace_back(row.IdText());
  }
}

// The sum is added to whatever total holds, so callers must start it at 0. An unknown group gives
// an empty list and leaves total alone.
std::vector<std::string> DropFilter::GetList(const DropEntityData& data, int& total) const {
  if (Groups().Empty()) ReadTable();
  std::vector<std::string> allowed;
  const std::vector<std::string>* rows = Groups().Find(data.tableId);
  if (!rows) return allowed;
  for (const std::string& key : *rows) {
    if (!EnableDrop(key)) continue;
    // A negative priority counts as 0, so it cannot shrink the total.
    total += std::max(0, Row(key).Int("Priority"));
    allowed.push_back(key);
  }
  return allowed;
}

bool DropFilter::EnableDrop(const std::string& key) const {
  switch (static_cast<DropFilterType>(Row(key).Int("ListingSearch"))) {
    case DropFilterType::ARTICLE_ON_MAP: return ArticleOnMap(key);
    case DropFilterType::PERSON: return Person(key);
    case DropFilterType::CROP: return Crop(key);
    case DropFilterType::ORDER_ITEM: return OrderItem(key);
    case DropFilterType::BUFF: return Buff(key);
    case DropFilterType::SCHEDULE_TASK: return ScheduleTask(key);
    case DropFilterType::SUPER_ORE_ORDER: return SuperOreSpine(key);
    // A row whose ListingSearch names none of the tests is allowed without a condition.
    default: return true;
  }
}

void DropFilter::Filter(const DropEntityData& data, std::vector<DropEntityData>& list) const {
  int total = 0;
  const std::vector<std::string> rows = GetList(data, total);
  // With no allowed row, or none with a priority, nothing is added to the list.
  if (total < 1) return;
  const int roll = platform::Random::Range(1, total + 1);
  int sum = 0;
  for (const std::string& key : rows) {
    const TableRow row = Row(key);
    sum += row.Int("Priority");
    // Priorities 20, 30 and 50 give a total of 100. A roll of 45 passes the first sum, 20, and
    // stops at the second, 50, so the second row is taken.
    if (sum < roll) continue;
    // The copy keeps the source, place and count of the incoming record; only its kind, id and
    // activity fields are replaced.
    DropEntityData chosen = data;
    chosen.dropItemType = row.Long("ItemType");
    chosen.tableId = row.Int("SpriteTableID");
    chosen.activityBuffId = row.Int("ActivityBuffID");
    chosen.activityId = row.Int("ActivityID");
    list.push_back(std::move(chosen));
    return;
  }
}

void DropFilter::Probaility(const DropEntityData& data, std::vector<DropEntityData>& list) const {
  int total = 0;
  // GetList finishes before the first pass, so total already covers all the allowed rows when it
  // is used as divisor.
  for (const std::string& key : GetList(data, total)) {
    const TableRow row = Row(key);
    DropEntityData share = data;
    share.dropItemType = row.Long("ItemType");
    share.tableId = row.Int("SpriteTableID");
    const int priority = row.Int("Priority");
    // The group's own chance is shared out: 0.5 with a priority of 30 out of 100 becomes 0.15.
    if (priority >= 1 && total >= 1) share.probaility = data.probaility * static_cast<float>(priority) / total;
    list.push_back(std::move(share));
  }
}

bool DropFilter::ArticleOnMap(const std::string& key) const {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return false;
  const int wanted = Row(key).Int("ArticleID");
  // One matching article is enough, and null entries are passed over.
  return std::ranges::any_of(sprites->GetAllNormalArticle(), [&](const Ptr<NormalArticle>& article) {
    return article && article->TableData().ArticleID == wanted;
  });
}

bool DropFilter::Person(const std::string& key) const {
  const TableRow row = Row(key);
  const std::vector<int> chains = GroupRelation::Get().GetDropChainsInGroup(row.Int("MergeGroupID"));
  return std::ranges::find(chains, row.Int("MergeID")) != chains.end();
}

bool DropFilter::Crop(const std::string& key) const {
  const int chain = Row(key).Int("MergeID");
  // A MergeID below 1 names no chain, so the row needs no ownership and only the level and season
  // tests remain.
  const bool begun = chain < 1 || IllustrationRuntimeController::Get().IsOwnedChain(chain);
  return begun && LevelValid(key) && SeasonValid(key);
}

bool DropFilter::OrderItem(const std::string& key) const {
  const int chain = Row(key).Int("MergeID");
  // Stricter than Crop: the whole chain must be owned, and a MergeID below 1 gets no exemption.
  return IllustrationRuntimeController::Get().IsOwnedWholeChain(chain) && LevelValid(key) && SeasonValid(key);
}

bool DropFilter::Buff(const std::string& key) const {
  const TableRow row = Row(key);
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  // Both must hold: the buff is there and the activity of the row has started.
  return activities && activities->HasBuff(static_cast<ActivityBuffType>(row.Int("ActivityBuffID"))) &&
         ActivityStarted(row.Int("ActivityID"));
}

bool DropFilter::ScheduleTask(const std::string& key) const {
  const int mark = Row(key).Int("DesignMarkID");
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const std::vector<int> tasks = player && player->renovationTaskControl
                                     ? player->renovationTaskControl->CurrentOnGoingTasks()
                                     : std::vector<int>{};
  // The schedule is asked only when no task is going on. If there are tasks and none fits the
  // mark, the row is refused without a look at the schedule.
  return tasks.empty() ? ScheduleDesignMask(key, mark) : TaskDesignMark(key, mark, tasks);
}

bool DropFilter::SuperOreSpine(const std::string& key) const { return ActivityStarted(Row(key).Int("ActivityID")); }

bool DropFilter::LevelValid(const std::string& key) const {
  const TableRow row = Row(key);
  const int level = HeroicInstanceLevelOr(0);
  // Both ends belong to the range: 5 to 10 allows levels 5 and 10.
  return row.Int("HomeLevelMin") <= level && level <= row.Int("HomeLevelMax");
}

bool DropFilter::SeasonValid(const std::string& key) const {
  const int mask = Row(key).Int("Season");
  // A negative mask means any season.
  if (mask < 0) return true;
  const int season = BaseConfig(2001).Int("Parameter1");
  // Seasons are bits: mask 6 and season 2 share the bit 2 and pass, while mask 4 and season 2
  // share none.
  if ((mask & season) != 0) return true;
  const int defaultUpTo = BaseConfig(2001).Int("Parameter2");
  // Up to the level in Parameter2, a row marked for the default season passes even when another
  // season is running.
  return HeroicInstanceLevelOr(0) <= defaultUpTo && (mask & static_cast<int>(OrderSeason::DEFAULT)) != 0;
}

bool DropFilter::TaskDesignMark(const std::string&, int mark, const std::vector<int>& tasks) const {
  if (mark < 1) return false;
  return std::ranges::any_of(tasks, [&](int task) {
    const int taskMark = TableRow("table_design_task", task).Int("DesignMarkID");
    // One shared bit is enough: marks 6 and 3 have 2 in common. A task without a mark never
    // matches.
    return taskMark >= 1 && (taskMark & mark) >= 1;
  });
}

bool DropFilter::ScheduleDesignMask(const std::string&, int mark) const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->scheduleDataController) return false;
  const TableRow schedule("table_design_process", player->scheduleDataController->CurrentSchedule());
  // A missing schedule row refuses the drop, as does a missing player or controller above.
  return schedule && (mark & schedule.Int("DesignMarkID")) > 0;
}

bool DropDiscardType::DiscardArticle(int tableId) {
  static const std::unordered_set<int> discardArticleHash{150001, 150002, 150003, 150005,
                                                          150006, 150007, 150008, 150009};
  return discardArticleHash.contains(tableId);
}

bool DropDiscardType::DiscardArticle(const DropEntityData& data) {
  // The kind is tested as well, so a record of another kind with the same number is kept.
  return data.dropItemType == GameConstants::GAMEOBJECT_SPRITE_ARTICLE && DiscardArticle(data.tableId);
}

void DropDiscardType::DiscardArticle(std::vector<DropEntityData>& list) {
  // The records that stay keep their order.
  std::erase_if(list, [](const DropEntityData& data) { return DiscardArticle(data); });
}

}  // namespace fern
