#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "core/singleton.h"
#include "persistence/storage_list.h"
#include "shop/shop_table_data.h"

namespace fern {

// One kind of goods that the shop's monthly card gives every day.
struct MonthlyCardGoodsItem {
  int64_t GoodsType = 0;  // a currency or goods type, 1002 diamonds
  int GoodsCount = 0;     // a day's amount
  int ArticleUIShowID = 0;
};

// The shop's monthly card.
struct UIMonthlyCardTableData {
  int GoodsID = 0;
  int TotalDays = 0;
  float Price = 0;
  std::string GoodsPayID;  // its store product
  int64_t PayType = 16;    // cash
  OrderedMap<int64_t, MonthlyCardGoodsItem> GoodsDic;
};

// The shop's one monthly card, from three rows of table_baseconfig.
struct UIMonthlyCardData {
  static constexpr char MSGID_0[] = "521";
  static constexpr char MSGID_1[] = "522";
  static constexpr char MSGID_2[] = "523";
  void Init();
  const UIMonthlyCardTableData* Card(int goodsID) const { return TableDatasDic.Find(goodsID); }

  int MonthlyCardID = 0;
  OrderedMap<int, UIMonthlyCardTableData> TableDatasDic;
  bool m_alreadyInit = false;
};

// The shop's tables, read once into typed rows and indexed by page, group, level and refresh group. The same for every
// account.
class UIShopTableDataCenter : public SingletonObject<UIShopTableDataCenter> {
 public:
  UIShopTableDataCenter();
  void Init();
  void ChangeUser() override {}

  // The same list for every call with a level; callers must not change it.
  const std::vector<int>& GetShopTabIDsByLevelID(int levelID);
  std::vector<int> GetShopTabIDsByLevelID_logic(int levelID) const;
  int GetGroupID_By_LevelID_TabID_GoodsID(int levelID, int tabID, int goodsID) const;
  // The groups that are on the shelf now.
  std::vector<int> GetEffectiveGroupIDs_By_LevelID_TabID(int levelID, int tabID);
  int GetGroupID_By_TabID_GoodsID(int tabID, int goodsID) const;
  std::vector<int> GetEffectiveGoodsIDsInGroup(int groupID) const;
  StorageList<int> GetRandomKaraGoodsIDs() const;
  StorageList<int> GetRandomKaraRewardIDs() const;
  const ShopDailyBoxTableData_new* GetDailyBoxTableData(int groupID, int index) const;
  // -1 when the table holds no such box group.
  int GetDailyBoxCountInGroup(int groupID) const;
  std::vector<int> GetTabIDsByGoodsID(int goodsID) const;

  const ShopGoodsTableData* Goods(int goodsID) const { return ShopGoodsTableDataDic.Find(goodsID); }

  int DailyBox_GoodsID = 0;
  OrderedMap<int, ShopTabTableData> ShopTabTableDataDic;
  OrderedMap<int, std::vector<int>> ShopTabGroupID2TabIDs;
  OrderedMap<int, ShopGroupTableData> ShopGroupTableDataDic;
  OrderedMap<int, std::vector<int>> LevelID2GroupIDsDic;
  OrderedMap<int, std::vector<int>> TabID2GroupIDsDic;
  OrderedMap<int, ShopGoodsTableData> ShopGoodsTableDataDic;
  OrderedMap<int, ShopDailyBoxTableData_new> ShopDialyboxTableDatas;
  OrderedMap<int, std::vector<int>> DailyBoxGroupDic;
  std::vector<int> KaraTabGoodsIDs;
  OrderedMap<int, std::vector<int>> TabID2DailyLimitGoodsID;
  UIMonthlyCardData MonthlyCardData;

  static constexpr int kSharedLevel = -2;
  static constexpr int kMostGoodsInGroup = 35;

 private:
  const std::vector<int>& GroupsOfLevel(int levelID) const;

  bool m_alreadyInit = false;
  OrderedMap<int, std::vector<int>> m_levelID_TabIDs;
  OrderedMap<int64_t, std::vector<int>> m_levelID_TabID_GroupIDs;  // by level and page
};

}  // namespace fern
