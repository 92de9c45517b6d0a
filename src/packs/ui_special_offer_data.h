#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

// One step of the special offer: its sequence id, its pack, and whether it is free.
struct UISpecialOfferTableData {
  int ID = 0;
  int SystemShopID = 0;
  bool Free = true;
};

// The steps of the special offer (table_system_shop_threesections), taken in ascending sequence id.
class UISpecialOfferData {
 public:
  static constexpr char TableName[] = "table_system_shop_threesections";

  void Init();
  // A step as the table gives it; a test may add its own.
  void Add(const UISpecialOfferTableData& row);
  int GetSequenceIDByPackID(int systemShopID) const;
  bool CheckSomeOneIsSpecialOfferPack(int systemShopID) const;
  // The product of the first step that is sold for money; empty for none.
  const std::string& GetFirstAppleShopID();

  const OrderedMap<int, UISpecialOfferTableData>& TableDatasDic() const { return tableDatasDic; }
  const std::vector<int>& SequenceIDs() const { return sequenceIDs; }

 private:
  OrderedMap<int, UISpecialOfferTableData> tableDatasDic;
  std::vector<int> sequenceIDs;
  OrderedMap<int, int> packID2SequenceIDDic;
  bool m_alreadyInit = false;
  std::string m_firstAppleShopID;
};

}  // namespace fern
