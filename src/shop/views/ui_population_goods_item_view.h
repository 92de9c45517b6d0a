#pragma once

#include <string>

#include "base/object.h"
#include "platform/scene/node.h"

namespace fern {

struct ShopGoodsTableData;

// The shop goods of a merge group, sold in place on the population screen: a creature or an article of the group,
// for gold, ore or diamonds or free, dropped straight onto the map.
class UIPopulationGoodsItemView : public Object {
 public:
  // Binds the item to its instance in the screen's list.
  void Init(const Ref<platform::Node>& go);
  // Shows the goods of the group, or hides the item when the group has none.
  void Refresh(int mergeGroupId);
  // Whether an article of the goods finds room on the open map now; creatures always do.
  static bool CheckEnablePutGoodsOnPlot(const ShopGoodsTableData& goods);

 private:
  void RefreshStatus();
  void SetPriceButton();
  void OnBtnBuyClick();
  void Deliver(int price);
  void NotifyBI(int price);

  Ref<platform::Node> m_go;
  int m_mergeGroupID = -1;
  int m_goodsID = -1;
  const ShopGoodsTableData* m_goodsTableData = nullptr;
};

}  // namespace fern
