/*
 * Groups the rows of the order table by character, activity and cloud group, and leads a character
 * through its orders on that tree. The character's place is held in its article's data as group,
 * set and order number. GetActivityOrderData creates or replaces that record, GetOrderId turns it
 * into an order id, and the input, output and exchange checks all start from that id.
 * ChangeNextOrder moves the place on, to another set when the current one has ended.
 */
#include "activitylevel/activity_order_spine.h"

#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "activitylevel/activity_order_data.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/random.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

constexpr char kOrders[] = "table_activity_order";

int GroupCell(std::string_view rowId, std::string_view column) {
  return TableRow("table_activity_order_group", rowId).Int(column);
}

SpriteProxy* Sprites() { return GameServer::GetInstance().spriteProxy.Get(); }

// Living articles of that table id on the map.
int LivingCount(int tableId) {
  SpriteProxy* sprites = Sprites();
  if (!sprites) return 0;
  int count = 0;
  for (const Ptr<NormalArticle>& article : sprites->GetSprites<NormalArticle>(tableId)) {
    if (!article->MonitorDead()) ++count;
  }
  return count;
}

// With no map or no save at hand, a group counts as locked.
bool GroupUnlocked(int groupId) {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!map) return false;
  const Ptr<LevelPersistentController>& save = map->Logic().dataController;
  return save && save->IsUnlocked(groupId);
}

}  // namespace

// The group table.

std::string ActivityOrderSpineActivityGroup::RandomKey() const {
  if (_randomKeyList.empty()) return {};
  const int r = platform::Random::Range(0, 10000);
  return _randomKeyList[static_cast<size_t>(r) % _randomKeyList.size()];
}

// Turns the saved set number back into a table row id. The fixed set is looked at first, so it
// wins over a random set with the same Index; an empty result means that no set has that number.
std::string ActivityOrderSpineActivityGroup::GetKey(int index) const {
  if (!fixedKey.empty() && GroupCell(fixedKey, "Index") == index) return fixedKey;
  for (const std::string& key : _randomKeyList) {
    if (GroupCell(key, "Index") == index) return key;
  }
  return {};
}

// Each level of the tree is created by the first row that names it, and later rows join it, so the
// rows may stand in any order.
void ActivityOrderGroupTable::ReadTable() {
  for (const TableRow& row : TableRow::All(_tableName)) {
    const int spine = row.Int("ExchangeNPC");
    Ptr<ActivityOrderSpineTable> table = _orderDic.GetOr(spine);
    if (!table) {
      table = Make<ActivityOrderSpineTable>();
      table->_spineTableId = spine;
      _orderDic.Add(spine, table);
    }
    const int activityId = row.Int("ActivityId");
    Ptr<ActivityOrderSpineActivity> activity = table->_activityDic.GetOr(activityId);
    if (!activity) {
      activity = Make<ActivityOrderSpineActivity>();
      activity->_spineTableId = spine;
      activity->_activityId = activityId;
      table->_activityDic.Add(activityId, activity);
    }
    const int groupId = row.Int("LandGroupID");
    Ptr<ActivityOrderSpineActivityGroup> group = activity->_groupDic.GetOr(groupId);
    if (!group) {
      group = Make<ActivityOrderSpineActivityGroup>();
      group->_groupId = groupId;
      activity->_groupDic.Add(groupId, group);
    }
    // A group holds a single fixed set: of several rows with Type 1, the last one read is kept.
    // Rows of other types gather as random sets.
    if (row.Int("Type") == 1) {
      group->fixedKey = std::string(row.IdText());
    } else {
      group->_randomKeyList.emplace_back(row.IdText());
    }
  }
}

const OrderedMap<int, Ptr<ActivityOrderSpineTable>>& ActivityOrderGroupTable::OrderDic() {
  // The table is read on first use, not at construction, and the lookups below all come through
  // here.
  if (_orderDic.Empty()) ReadTable();
  return _orderDic;
}

Ptr<ActivityOrderSpineTable> ActivityOrderGroupTable::GetActivityOrderSpineTable(int spineTableId) {
  return OrderDic().GetOr(spineTableId);
}

Ptr<ActivityOrderSpineActivity> ActivityOrderGroupTable::GetActivityOrderSpineActivity(int spineTableId,
                                                                                       int activityId) {
  const Ptr<ActivityOrderSpineTable> table = GetActivityOrderSpineTable(spineTableId);
  return table ? table->GetActivityOrderSpineActivity(activityId) : nullptr;
}

// Gives one entry for each character that has orders in the activity; characters without any are
// left out.
std::vector<Ptr<ActivityOrderSpineActivity>> ActivityOrderGroupTable::GetOrderSpines(int activityId) {
  std::vector<Ptr<ActivityOrderSpineActivity>> spines;
  for (const auto& [id, table] : OrderDic()) {
    if (const Ptr<ActivityOrderSpineActivity> activity = table->GetActivityOrderSpineActivity(activityId)) {
      spines.push_back(activity);
    }
  }
  return spines;
}

// A character's order state.

int ActivityOrderSpine::ActivityId() {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  return info ? info->Id : 0;
}

// Only the first article of the table id that the map lists is the character.
Ptr<NormalArticle> ActivityOrderSpine::GetNormalArticle() {
  // The reference does not keep the article alive; once the article is gone, the map is searched
  // again.
  if (const Ptr<NormalArticle> article = _normalArticle.Lock()) return article;
  SpriteProxy* sprites = Sprites();
  if (!sprites) return nullptr;
  const std::vector<Ptr<NormalArticle>> found = sprites->GetSprites<NormalArticle>(_spineTableId);
  if (found.empty()) return nullptr;
  _normalArticle = found.front();
  return found.front();
}

// The activity that the character first saw is kept.
const Ptr<ActivityOrderSpineActivity>& ActivityOrderSpine::GetActivityOrderSpineActivity() {
  if (!_looked) {
    // Set before the lookup, so a lookup that found nothing is kept as well and not repeated: this
    // object then stays without orders.
    _looked = true;
    _activityOrderSpineActivity =
        ActivityOrderGroupTable::GetInstance().GetActivityOrderSpineActivity(_spineTableId, ActivityId());
  }
  return _activityOrderSpineActivity;
}

bool ActivityOrderSpine::Valid() { return bool(GetActivityOrderSpineActivity()); }

// Finds the highest unlocked group that has sets for this character, or the lowest group when none
// is unlocked, so that there is an order from the start. With groups 3, 5 and 8, of which 3 and 5
// are unlocked, it gives 5; with none unlocked, 3. It gives -1 without an activity.
int ActivityOrderSpine::GetMaxUnLockGroup() {
  const Ptr<ActivityOrderSpineActivity>& activity = GetActivityOrderSpineActivity();
  if (!activity) return -1;
  int smallest = -1;
  int unlocked = -1;
  bool first = true;
  for (const auto& [groupId, group] : activity->GetGroups()) {
    // The flag is needed because smallest starts at -1, below the ids it is compared with.
    if (first || groupId < smallest) smallest = groupId;
    first = false;
    if (groupId > unlocked && GroupUnlocked(groupId)) unlocked = groupId;
  }
  return unlocked >= 1 ? unlocked : smallest;
}

// Never returns null: without a usable group the record keeps its defaults of -1. Otherwise it
// starts at order 1 of the group's fixed set, or with Index -1 when there is no fixed set.
Ptr<ActivityOrderData> ActivityOrderSpine::CreateNewOrder(int maxUnlockGroupId) {
  const Ptr<ActivityOrderData> order = Make<ActivityOrderData>();
  if (maxUnlockGroupId < 0) return order;
  const Ptr<ActivityOrderSpineActivity>& activity = GetActivityOrderSpineActivity();
  const Ptr<ActivityOrderSpineActivityGroup> group =
      activity ? activity->GetActivityOrderSpineActivityGroup(maxUnlockGroupId) : nullptr;
  if (!group) return order;
  order->GroupId = group->GroupId();
  order->Index = group->GetFixedGroupKey().empty() ? -1 : GroupCell(group->GetFixedGroupKey(), "Index");
  order->OrderIndex = 1;
  return order;
}

// A higher cloud group with sets of its own takes over at once, from its fixed set's first order.
Ptr<ActivityOrderData> ActivityOrderSpine::GetActivityOrderData() {
  const Ptr<NormalArticle> article = GetNormalArticle();
  // A reference to the place where the record is kept, so the assignment below changes the
  // article's own data. While no article is found, the record lives in this object instead.
  Ptr<ActivityOrderData>& stored = article ? article->ArticleData().activityOrderData : _detached;
  const int group = GetMaxUnLockGroup();
  // Only a higher group replaces the record: a character in group 3 starts anew once group 5 is
  // unlocked, whatever order it had reached, but it is never moved down.
  if (!stored || stored->GroupId < group) stored = CreateNewOrder(group);
  return stored;
}

// Goes from the saved place to the set's row and from there to the order's column. It gives -1
// when any step fails, which ChangeNextOrder relies on to notice the end of a set.
int ActivityOrderSpine::GetOrderId() {
  const Ptr<ActivityOrderData> order = GetActivityOrderData();
  const Ptr<ActivityOrderSpineActivity>& activity = GetActivityOrderSpineActivity();
  if (!order || !activity) return -1;
  const Ptr<ActivityOrderSpineActivityGroup> group = activity->GetActivityOrderSpineActivityGroup(order->GroupId);
  if (!group || order->OrderIndex < _min || order->OrderIndex > _max) return -1;
  const std::string key = group->GetKey(order->Index);
  if (key.empty()) return -1;
  // The order's place is part of the column name: OrderIndex 3 reads ActivityOrderID3.
  return TableRow("table_activity_order_group", key).Int(Format("ActivityOrderID{0}", order->OrderIndex), -1);
}

void ActivityOrderSpine::ChangeNextOrder() {
  const Ptr<ActivityOrderData> order = GetActivityOrderData();
  if (!order) return;
  // Moved on first and tested afterwards: in a set of three orders the place becomes 4, no id
  // above 0 is found there, and a new set is chosen. The record is shared with the article's data,
  // so the change is made there directly.
  ++order->OrderIndex;
  if (GetOrderId() > 0) return;
  const Ptr<ActivityOrderSpineActivity>& activity = GetActivityOrderSpineActivity();
  const Ptr<ActivityOrderSpineActivityGroup> group =
      activity ? activity->GetActivityOrderSpineActivityGroup(order->GroupId) : nullptr;
  const std::string key = group ? group->RandomKey() : std::string();
  // A group without random sets plays its fixed set again.
  const std::string next = key.empty() && group ? group->GetFixedGroupKey() : key;
  if (next.empty()) return;
  // The set is saved by its Index, not by its row id, and GetKey finds the row again from that
  // number.
  order->Index = GroupCell(next, "Index");
  order->OrderIndex = 1;
}

// The list is rebuilt only when the order id changes. The returned reference points into this
// object, so its content is replaced when the next order is asked for; copy what must outlast the
// current order.
const SpineConversionInput& ActivityOrderSpine::GetOrderInput() {
  const int orderId = GetOrderId();
  if (_input.orderId == orderId) return _input;
  _input = {.orderId = orderId};
  const TableRow row(kOrders, orderId);
  for (int n = 1; n <= 4; ++n) {
    const int item = row.Int(Format("Item{0}", n), 0);
    const int num = row.Int(Format("Num{0}", n), 0);
    // A slot counts only with both an article and a number, so gaps between the four slots do no
    // harm.
    if (item > 0 && num > 0) _input._idAndCountList.emplace_back(item, num);
  }
  return _input;
}

// Kept by order id in the same way as the input, but read from the Recipe columns; the reward is
// given as articles by table id.
const SpineConversionOutput& ActivityOrderSpine::GetOrderOutput() {
  const int orderId = GetOrderId();
  if (_output.orderId == orderId) return _output;
  _output = {._outType = SpineConversionOutputType::TableId, .orderId = orderId};
  const TableRow row(kOrders, orderId);
  for (int n = 1; n <= 4; ++n) {
    const int item = row.Int(Format("Recipe{0}", n), 0);
    const int num = row.Int(Format("RecipeNum{0}", n), 0);
    if (item > 0 && num > 0) _output._idAndCountList.emplace_back(item, num);
  }
  return _output;
}

// Each slot is held against the whole count by itself.
bool ActivityOrderSpine::EnableConversion() {
  const TableRow row(kOrders, GetOrderId());
  for (int n = 1; n <= 4; ++n) {
    const int item = row.Int(Format("Item{0}", n), 0);
    // An unused slot asks for nothing. A slot with Num 3 and two living articles fails the whole
    // order.
    if (item < 1) continue;
    if (LivingCount(item) < row.Int(Format("Num{0}", n), 0)) return false;
  }
  return true;
}

// The character itself must be found on the map too, not only the articles it asks for.
bool ActivityOrderSpine::CheckOrder() { return GetNormalArticle() && EnableConversion(); }

}  // namespace fern
