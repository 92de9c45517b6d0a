#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "shop/pay_type.h"

namespace fern {

// One goods of an offer pack.
struct UISystemShopGoodsTableData {
  UISystemShopGoodsTableData() = default;
  UISystemShopGoodsTableData(int goodsType, int idOrNumber, int quantity, std::string goodsImage)
      : goodsType(goodsType), idOrNumber(idOrNumber), quantity(quantity), goodsImage(std::move(goodsImage)) {}

  int goodsType = -1;  // 1 an article, 524288 a creature, else a currency or stamina
  int idOrNumber = 0;  // the article's or creature's row, and the picture of any other kind
  int quantity = 0;
  std::string goodsImage;  // a picture id that stands in for idOrNumber when it reads as 1 or more
};

// One offer pack: a row of table_system_shop.
struct UISystemShopTableData {
  enum class eLogicalSymbolType { None = 0, Pure_and = 1, Pure_or = 2, Combin = 3 };

  int systemID = 0;
  PayType payType = PayType::USD;
  float price = 0;
  std::string appleShopID;
  std::string uiTemplate;  // "-1": the common layout
  // Seconds the pack shows; -1 without end, -2 opens its window at once.
  int EffectiveTime = 0;
  std::string Discount;
  std::vector<UISystemShopGoodsTableData> goodsList;
  std::string iconAtlas;
  std::string icon;
  int groupID = 0;
  int unlockType = 0;
  std::optional<std::string> triggerID_single;
  std::vector<std::string> triggerID_multiple;  // the operands of the trigger expression, each once
  eLogicalSymbolType logicalSymbolType = eLogicalSymbolType::None;
  std::string LogicalExpression;  // empty: no trigger pack
  std::string nameKey;
  std::string descKey;
  std::vector<int> displayLevelIDs;  // the maps on whose screens the pack shows
  int toLevelID = 0;                 // the map that its articles belong to
  bool HideOrNotAfterPurchased = false;
  int BalloonID = 0;
  std::string BustName;
  Vec3 BustLocalPosition{0};
  Vec3 BustLocalScale{0};
  int TriggerLimit_Period = 0;  // seconds
  int TriggerLimit_Times = 0;

  // Fills the trigger fields from a "TriggerID" other than "-1".
  void SetTriggerExpression(const std::string& expression);
};

// table_system_shop, read once in a run.
class UISystemShopData {
 public:
  static constexpr char TableName[] = "table_system_shop";

  void Init();
  const OrderedMap<int, UISystemShopTableData>& SystemShopTableDataDic() const { return systemShopTableDataDic; }
  const OrderedMap<int, std::vector<int>>& GroupID2SystemIDsDic() const { return groupID2SystemIDsDic; }
  const std::vector<int>& AllPackIDs_TriggerPack() const { return allPackIDs_TriggerPack; }

  // For tests, which build the table from rows.
  void Add(UISystemShopTableData row);

 private:
  OrderedMap<int, UISystemShopTableData> systemShopTableDataDic;
  OrderedMap<int, std::vector<int>> groupID2SystemIDsDic;
  std::vector<int> allPackIDs_TriggerPack;
  bool m_hasInit = false;
};

}  // namespace fern
