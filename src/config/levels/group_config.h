#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"

namespace fern {

struct LevelConfiguration;

// A level's cloud groups: their cells, table rows, centres and unlock order. Group 0 is the cells under no cloud.
class GroupConfig {
 public:
  static constexpr std::string_view kTable = "table_level_cloudgroup";

  explicit GroupConfig(const LevelConfiguration& asset);

  const OrderedSet<int>& GetAllGroupIds() const { return allGroupIds; }
  // Both throw KeyError for a group that no cell has. The row id is empty for a group without a row.
  const std::vector<Cell>& GetCoordinate(int groupId) const { return groupCoordinates.At(groupId); }
  const std::string& GetTableId(int groupId) const { return groupTableIdMap.At(groupId); }

  // A group without a row has the centre zero, no effect and the order -1.
  Vec3 GetGroupPosition(int groupId) const { return groupPosition.GetOr(groupId, Vec3(0)); }
  std::string GetUnlockEffect(int groupId) const { return unlockEffect.GetOr(groupId); }
  int GetOrder(int groupId) const { return orders.GetOr(groupId, -1); }

  // The groups in unlock order, up to the third after the current one; none when that one has no order.
  std::vector<int> GetNextOrderGroupId(int currentGroupId) const;
  // Whether a group stands so far after the current one that its widget is hidden.
  bool IsHudBlockByOrder(int groupId, int currentGroupId) const;

  OrderedSet<int> allGroupIds;
  OrderedMap<int, Vec3> groupPosition;

 private:
  void ReadRow(int levelId, int groupId);

  OrderedMap<int, std::vector<Cell>> groupCoordinates;
  OrderedMap<int, std::string> groupTableIdMap;
  OrderedMap<int, std::string> unlockEffect;
  OrderedMap<int, int> orders;
  std::vector<int> orderedGroupIds;
};

}  // namespace fern
