/*
 * Draws the awards of an advertisement from a weighted table and drops the one chosen. The table
 * is loaded once into groups and their sub-groups; a request picks the sub-groups that fit the
 * map's open cells or the player's level and draws one row from each. One message returns the list
 * for a seed, and a second draws it again from that seed to drop the entry at an index. Both share
 * one random generator, so it must be reseeded before each list and the order of draws must not
 * change.
 */
#include "ads_analytics/ad_award_logic.h"

#include <algorithm>
#include <array>

#include "ads_analytics/messages.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "merge/drops/messages.h"
#include "merge/drops/placement/drop_place_search.h"
#include "persistence/player.h"
#include "platform/app/random.h"

namespace fern {
namespace {

constexpr char kTable[] = "table_advertisement_award";
constexpr std::array kOpenCells = {CellState::Normal, CellState::Infected, CellState::Serious, CellState::Embedded,
                                   CellState::Curing};

int Column(int rowId, const char* column) { return TableRow(kTable, rowId).Int(column, 0); }

}  // namespace

// The table.

void AdWardItemData::Add(int rowId) {
  // Each row overwrites both thresholds, so the last row added decides them for the whole
  // sub-group. The weights add up to the total that RanGroup rolls against.
  _homeLevel = Column(rowId, "HomeLv");
  _cellCount = Column(rowId, "JudgeValue");
  _idList.push_back(rowId);
  _totalWeight += Column(rowId, "Weight");
}

// The type is read only from the row that creates the group; later rows don't change it.
AdWardDataGroup::AdWardDataGroup(int rowId, int groupId)
    : _groupId(groupId), _adWardType(Column(rowId, "ParameterType")) {}

void AdWardDataGroup::Add(int rowId) {
  const int ranGroupId = Column(rowId, "RanGroupID");
  auto item = std::find_if(_itemList.begin(), _itemList.end(),
                           [&](const AdWardItemData& sub) { return sub.RanGroupId() == ranGroupId; });
  if (item == _itemList.end()) item = _itemList.insert(_itemList.end(), AdWardItemData(ranGroupId));
  item->Add(rowId);
}

// Sorts by sub-group id, not by threshold. The tier searches below scan in this order, so they
// rely on thresholds that rise with the id.
void AdWardDataGroup::Sort() {
  std::sort(_itemList.begin(), _itemList.end(),
            [](const AdWardItemData& a, const AdWardItemData& b) { return a.RanGroupId() < b.RanGroupId(); });
}

std::vector<const AdWardItemData*> AdWardDataGroup::GetItem(int cellCount, int homeLevel) const {
  if (_adWardType == static_cast<int>(AdWardType::HomeLevel)) return GetItemWithHomeLevel(homeLevel);
  if (_adWardType == static_cast<int>(AdWardType::Cell)) return GetItemWithCell(cellCount);
  return {};
}

// The smallest threshold not below the open cells, with its neighbours of the same threshold.
std::vector<const AdWardItemData*> AdWardDataGroup::GetItemWithCell(int cellCount) const {
  std::vector<const AdWardItemData*> tier;
  for (const AdWardItemData& item : _itemList) {
    // With thresholds 10, 20, 20, 30 and 15 open cells, 10 is skipped, both 20s are taken and 30
    // ends the scan. With 31 cells the result is empty.
    if (tier.empty() && item.CellCount() < cellCount) continue;
    if (!tier.empty() && item.CellCount() != tier.front()->CellCount()) break;
    tier.push_back(&item);
  }
  return tier;
}

// The largest threshold not above the player's level, with its neighbours of the same threshold, from the top.
std::vector<const AdWardItemData*> AdWardDataGroup::GetItemWithHomeLevel(int homeLevel) const {
  std::vector<const AdWardItemData*> tier;
  for (auto item = _itemList.rbegin(); item != _itemList.rend(); ++item) {
    // With thresholds 1, 5, 5, 10 and level 7, the scan skips 10, takes both 5s and stops at 1.
    // The result runs from the highest id down, and that order sets the index Drop uses.
    if (tier.empty() && item->HomeLevel() > homeLevel) continue;
    if (!tier.empty() && item->HomeLevel() != tier.front()->HomeLevel()) break;
    tier.push_back(&*item);
  }
  return tier;
}

AdWardData& AdWardData::GetInstance() {
  static auto* const data = new AdWardData();
  return *data;
}

void AdWardData::Init() {
  // Every AdAwardLogic calls this, but a filled table is not read again, so pointers to its items
  // stay valid.
  if (!_groupDic.Empty()) return;
  for (const TableRow& row : TableRow::All(kTable)) {
    const int rowId = row.Id();
    const int groupId = row.Int("AdvertisementGroupID", 0);
    AdWardDataGroup* group = _groupDic.Find(groupId);
    if (!group) group = &_groupDic.Add(groupId, AdWardDataGroup(rowId, groupId));
    group->Add(rowId);
  }
  for (auto& [id, group] : _groupDic) group.Sort();
}

// The logic of one map.

AdAwardLogic::AdAwardLogic(const Ptr<TreasureProxy>& occupancy)
    : _dropPlaceSearch(std::make_unique<DropPlaceSearch>(occupancy)) {
  AdWardData::GetInstance().Init();
  // GetData has two overloads, and the cast picks the one that takes the seed and callback.
  subscriptions.Add(MSG_ADVERTISEMENT_AWARD_DATA,
                    {this, static_cast<void (AdAwardLogic::*)(int, int, const Action<std::vector<DropEntityData>>&)>(
                               &AdAwardLogic::GetData)});
  subscriptions.Add(MSG_ADVERTISEMENT_AWARD_DROP, {this, &AdAwardLogic::Drop});
}

// Defined here, where DropPlaceSearch is a complete type, as its unique_ptr needs in order to
// delete it.
AdAwardLogic::~AdAwardLogic() = default;

void AdAwardLogic::Release() { subscriptions.Clear(); }

void AdAwardLogic::GetData(int groupId, int seed, const Action<std::vector<DropEntityData>>& callback) {
  ResetRandom(seed);
  std::vector<DropEntityData> list = GetData(groupId);
  if (callback) callback(std::move(list));
}

// Does not reseed, so the caller must do it first. An unknown group or an empty tier gives an
// empty list.
std::vector<DropEntityData> AdAwardLogic::GetData(int groupId) {
  std::vector<DropEntityData> list;
  const AdWardDataGroup* group = AdWardData::GetInstance().GetGroup(groupId);
  if (!group) return list;
  for (const AdWardItemData* item : group->GetItem(CellCount(), HeroicInstanceLevelOr(0))) {
    list.push_back(RanGroup(item->IDdList(), item->TotalWeight()));
  }
  return list;
}

// The first row whose running sum passes the roll: each row wins as often as its weight says, and a weight of 0 never.
DropEntityData AdAwardLogic::RanGroup(const std::vector<int>& rowIds, int totalWeight) {
  if (rowIds.empty()) return {};
  // Weights 10, 0, 30 roll 0 to 39: 0 to 9 takes the first row, 10 to 39 the third, and the second
  // never passes since the sum stays at 10.
  const int roll = totalWeight > 0 ? std::uniform_int_distribution<int>(0, totalWeight - 1)(_random) : 0;
  int sum = 0;
  for (const int rowId : rowIds) {
    sum += Column(rowId, "Weight");
    if (sum > roll) return CheckData(rowId);
  }
  // Reached when the weights sum to 0: no sum passes the roll of 0, so the last row is taken.
  return CheckData(rowIds.back());
}

DropEntityData AdAwardLogic::CheckData(int rowId) {
  const TableRow row(kTable, rowId);
  const int64_t kind = row.Long("ArticleType", 0);
  const int least = row.Int("ProductMin", 0);
  // The distribution needs its upper bound no lower than its lower one: a minimum of 3 with a
  // maximum of 0 always yields 3.
  const int most = std::max(least, row.Int("ProductMax", 0));
  DropEntityData data;
  data.sourceSpriteId = -1;
  data.sourceType = GameConstants::SPRITE_SOURCE_AD;
  data.sourcePosition = Cell(0);
  data.variable = -1;
  data.targetCharacterId = -1;
  data.dropItemType = kind;
  data.tableId = row.Int("Article", 0);
  data.productCount = std::uniform_int_distribution<int>(least, most)(_random);
  data.dropPlaceType = DropPlaceType::MAIL_BUBBLE;
  // The state set from this decides the route in Drop: 1 is only announced, 2 is given a place on
  // the map.
  const bool figure = kind >= GameConstants::GAMEOBJECT_FIGURE_GOLD && kind <= GameConstants::GAMEOBJECT_FIGURE_LIMIT;
  data.articleState = figure ? 1 : 2;
  data.bubbleId = 1;
  return data;
}

void AdAwardLogic::ResetRandom(int seed) {
  // Only a seed of 1 or more gives the same draws again; anything lower is replaced by a random
  // one.
  if (seed < 1) seed = platform::Random::Range(1, 2147483647);
  _random.seed(static_cast<uint32_t>(seed));
}

int AdAwardLogic::CellCount() {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  // Without a map the count is 0, which leads to the lowest cell tier.
  return map ? static_cast<int>(map->GetCellsInStates(kOpenCells).size()) : 0;
}

// The list is drawn again from the seed, so that the index picks what was shown.
void AdAwardLogic::Drop(int groupId, int seed, int index) {
  ResetRandom(seed);
  const std::vector<DropEntityData> list = GetData(groupId);
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  DropEntityData data = list[index];
  // Figures are passed on without a position; everything else gets a cell from the search below.
  if (data.articleState != 2) {
    Notify(MSG_DROP_LOGIC_Illusory, data);
    return;
  }
  const DropPlace place = _dropPlaceSearch->SearchPlaceVector2Int(data, Cell(1));
  data.createPosition = GlobalGrid::ConvertCellToWorld(place.cell);
  data.articleState = 2;
  DropBubbleEvent(data);
}

}  // namespace fern
