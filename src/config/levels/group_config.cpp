/*
 * Sorts a level's cells into cloud groups, reads each group's table row and ranks the groups by
 * unlock order. The ranking is built once, after the rows are read. Both look-ahead queries
 * compare positions in it rather than order values, so gaps between orders don't matter.
 */
#include "config/levels/group_config.h"

#include <algorithm>

#include "base/errors.h"
#include "base/lists.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "map/asset/level_configuration.h"
#include "platform/app/log.h"

namespace fern {

namespace {

// How many groups past the current one the player gets to see.
constexpr int kGroupsAhead = 3;

}  // namespace

GroupConfig::GroupConfig(const LevelConfiguration& asset) {
  for (const CellData& data : asset.map.cells) {
    // Add tells whether the id is new, so a group of many cells reads its row once.
    if (allGroupIds.Add(data.groupId)) ReadRow(asset.level.levelId, data.groupId);
    groupCoordinates.GetOrAdd(data.groupId).emplace_back(data.coordinate);
  }
  orders.Set(0, 0);
  orderedGroupIds = orders.Keys();
  std::ranges::sort(orderedGroupIds, {}, [&](int groupId) { return std::pair(orders.At(groupId), groupId); });
}

void GroupConfig::ReadRow(int levelId, int groupId) {
  const std::string_view id = TableDatas::Get2dId(kTable, levelId, groupId);
  // Set even when empty, so that GetTableId works for a group without a row.
  groupTableIdMap.Set(groupId, std::string(id));
  if (groupId <= 0 || id.empty()) return;
  const TableRow row(kTable, id);
  try {
    groupPosition.Set(groupId, {row.Float("CenterX"), row.Float("CenterY"), 0});
    unlockEffect.Set(groupId, row.Text("UnlockEffect"));
    // Read last: if an earlier column throws, the group gets no order and stays out of the
    // ranking.
    orders.Set(groupId, row.Int("Order"));
  } catch (const ParseError& error) {
    platform::Log::Error(error.what());
  }
}

std::vector<int> GroupConfig::GetNextOrderGroupId(int currentGroupId) const {
  const int position = IndexOf(orderedGroupIds, currentGroupId);
  if (position < 0) return {};
  // With 10 groups and the current one at position 2, min(2 + 3 + 1, 10) gives the first 6.
  const int count = std::min(position + kGroupsAhead + 1, Count(orderedGroupIds));
  return {orderedGroupIds.begin(), orderedGroupIds.begin() + count};
}

bool GroupConfig::IsHudBlockByOrder(int groupId, int currentGroupId) const {
  if (GetOrder(groupId) < 1) return false;
  return IndexOf(orderedGroupIds, groupId) - IndexOf(orderedGroupIds, currentGroupId) > kGroupsAhead;
}

}  // namespace fern
