#pragma once

#include <vector>

#include "newhome/orders/order_season.h"
#include "newhome/orders/order_types.h"
#include "ui/core/ui_model.h"

namespace fern {

struct OrderInfo;
struct SkinInfo;

// Opens the order screen: on this order (-1 for none), with the season change still to show.
class UIOrderSystemModel : public UIModel {
 public:
  int orderId = -1;
  bool seasonChanged = false;
  OrderSeason lastSeason = OrderSeason::DEFAULT;
  OrderType orderType = OrderType::FOOD;
};

// The recipes that have just been unlocked; the table's rows live for the whole game.
class UINewRecipeModel : public UIModel {
 public:
  OrderType orderType = OrderType::FOOD;
  std::vector<const OrderInfo*> infoList;
};

// The promoted skin to offer.
class UINewClothModel : public UIModel {
 public:
  const SkinInfo* skinInfo = nullptr;
};

}  // namespace fern
