#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "base/ordered_set.h"

namespace fern {

class GroupConfig;
class TableRow;

// What it takes to unlock each cloud group of a level, and to preview it. A condition is a kind and a number.
class UnlockConfig {
 public:
  explicit UnlockConfig(const GroupConfig& groups);

  const OrderedSet<int>& GetUnlockedGroupIds() const { return unlockedGroups; }
  bool HavePreviewConfig(int groupId) const { return previews.Contains(groupId); }
  // The groups with a preview of this kind, then those with an unlock condition of it; one may come twice.
  std::vector<int> GetRelatedGroupId(int conditionKind) const;

  OrderedSet<int> unlockedGroups;  // open from the start
  // By group, then by kind.
  OrderedMap<int, OrderedMap<int, float>> unlocks;
  OrderedMap<int, OrderedMap<int, int>> previews;
  // The groups whose conditions name an article, by article id.
  OrderedMap<int, std::vector<int>> articleUnlockGroups;
  OrderedMap<int, OrderedSet<int>> articlePreviewGroups;
  // The groups that have a condition, by its kind.
  OrderedMap<int, OrderedSet<int>> condGroupMapUnlock;
  OrderedMap<int, OrderedSet<int>> condGroupMapPreview;

 private:
  void ReadUnlocks(int groupId, const TableRow& row);
  void ReadPreviews(int groupId, const TableRow& row);
};

}  // namespace fern
