#pragma once

#include <vector>

#include "base/ordered_map.h"

namespace fern {

// One group of the permanent three packs: the layers it serves, the maps it shows on, its packs, the set offered while
// a replacement runs, the packs whose purchase starts one, and how long one lasts.
struct UIPermanentThreePacksTableData {
  int giftPackGroupID = 0;
  std::vector<int> rankIDs;
  int mainIcon = 0;
  std::vector<int> showLevelIDs;
  std::vector<int> giftPackIDs;
  std::vector<int> replaceGiftPackIDs;  // the packs with the one taken off and the one put on
  std::vector<int> triggerReplaceAction_PackIDs;
  int replaceCD = 0;  // seconds
};

// The groups of the three packs that are always on offer (table_system_shop_group), by the player's layer.
class UIPermanentThreePacksData {
 public:
  static constexpr char TableName[] = "table_system_shop_group";
  static constexpr char SplitChar = ',';

  void Init();
  void SetUserRank(int userRankID);
  // A layer's groups, in table order.
  std::vector<int> GetGiftPackGroupIDs(int userRankID) const;
  bool CheckContainsGiftPackID(int giftPackID) const;
  bool ChechShowEntryButton(int levelID) const;
  const UIPermanentThreePacksTableData* GetTableData_byLevelID(int levelID) const;
  bool CheckIsPackID_Of_TriggerReplaceAction(int packID) const;
  // The replacement's length for that layer (-1 for the current one); -1 when it has no group.
  int GetReplaceCD(int userRank) const;
  bool CheckGroupIDsChanged(int userRank, int userRank_1) const;

  const std::vector<int>& AllGiftPackIDs() const { return allGiftPackIDs; }
  const std::vector<int>& AllReplaceGiftPackIDs() const { return allReplaceGiftPackIDs; }
  int UserRankID = -1;
  std::vector<int> GiftPackGroupIDs_CurrentUserRank;

  // A row as the table gives it; a test may add its own.
  void Add(const UIPermanentThreePacksTableData& row);

 private:
  bool m_alreadyInit = false;
  OrderedMap<int, UIPermanentThreePacksTableData> m_tableDatas;
  std::vector<int> allGiftPackIDs;
  std::vector<int> allReplaceGiftPackIDs;
  OrderedMap<int, std::vector<int>> m_rankID2GroupIDs;
};

}  // namespace fern
