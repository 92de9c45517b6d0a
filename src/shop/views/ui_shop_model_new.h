#pragma once

#include "base/delegate.h"
#include "shop/shop_tab_type.h"
#include "ui/core/ui_model.h"

namespace fern {

// The two diamond entrances open the diamond page even while the rest of the shop is closed.
enum class eShopEntranceType { Other, ToolBar_Diamond, PopupView_LackDiamond };

// Where the shop window opens.
class UIShopModel_new : public UIModel {
 public:
  eShopEntranceType ShopEntranceType = eShopEntranceType::Other;
  ShopTabType ShopTab_FirstShow = ShopTabType::None;
  int GoodsID_FirstShow = 0;  // the goods that the first page scrolls to
  Action<> OnHideCB;
};

}  // namespace fern
