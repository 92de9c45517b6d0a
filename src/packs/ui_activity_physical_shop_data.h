#pragma once

#include <optional>

#include "base/ordered_map.h"

namespace fern {

// One activity's stamina pack: its group of system-shop packs, and the pack of the group for the player's layer.
struct UIActivityPhysicalShopTableData {
  int ActivityID = 0;
  int ShopGroupID = 0;
  int SystemShopID = 0;  // 0 until the layer is known
};

// The stamina packs of the activities (table_activity_shop4), by the player's layer.
class UIActivityPhysicalShopData {
 public:
  static constexpr const char* TABLE_NAME = "table_activity_shop4";

  void Init();
  // A negative layer clears them.
  void SetUserRank(int userRank);
  int UserRankID() const { return userRankID; }
  const UIActivityPhysicalShopTableData* Row(int activityID) const { return TableDatasDic.Find(activityID); }
  // The activity whose stamina pack the system-shop pack is; none for another pack.
  std::optional<int> ActivityOf(int systemShopID) const {
    const int* activity = SystemShopID2ActivityID.Find(systemShopID);
    return activity ? std::optional<int>(*activity) : std::nullopt;
  }

 private:
  OrderedMap<int, UIActivityPhysicalShopTableData> TableDatasDic;
  OrderedMap<int, int> SystemShopID2ActivityID;
  bool m_alreadyInit = false;
  int userRankID = -1;
};

}  // namespace fern
