#pragma once

#include <vector>

#include "base/ordered_map.h"

namespace fern {

// One row of table_system_shop_userlayer.
struct UISystemShopUserLayerTableData {
  int id = 0;
  int type = 0;  // 1: trigger packs
  int groupID = 0;
  std::vector<int> userLayerIDList;
  std::vector<int> packIDList;
};

// Which trigger packs each layer of players may be offered, and which of them belong together.
class UISystemShopUserLayerData {
 public:
  static constexpr char TABLENAME[] = "table_system_shop_userlayer";
  static constexpr char SPLIT_STRING[] = ",";

  void Init();
  // For tests, which build the table from rows.
  void Add(UISystemShopUserLayerTableData row);

  void SetUserRank(int userRankID);
  int UserRankID() const { return userRankID; }

  bool CheckTriggerPackIDsBelong2OneGroup(int packID_0, int packID_1) const;
  const std::vector<int>* GetAllTriggerPackIDsFormTheGroup_byPackID(int packID) const;
  const std::vector<int>* GetPackIDsByGroupID_LayerID(int groupID, int layerID) const;

  const std::vector<int>& CurrentUserLayer_PackIDs_TriggerPack() const { return currentUserLayer_PackIDs; }
  const std::vector<int>& AllTriggerPackIDs() const { return allTriggerPackIDs; }

 private:
  OrderedMap<int, UISystemShopUserLayerTableData> TableDataDic;
  OrderedMap<int, std::vector<int>> GroupID_PackIDs_TriggerPack;
  OrderedMap<int, std::vector<int>> UserLayerID_PackIDs_TriggerPack;
  std::vector<int> allTriggerPackIDs;
  std::vector<int> currentUserLayer_PackIDs;
  int userRankID = -1;
};

}  // namespace fern
