#pragma once

#include <string>

#include "shop/pay_type.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// What the placement popup offers: a plot, and its price.
class UIPlacePopUpModel : public UIPopUpBaseModel {
 public:
  UIPlacePopUpModel() : UIPopUpBaseModel(PopUpType::PlacePopUp) {}

  int placeGroupID = 0;
  int tableID = 0;  // its row of table_level_cloudgroup
  PayType costType = PayType::DIAMOND;
  float costValue = 0;
  std::string appleshopID;  // the store's product, for a price in cash
};

}  // namespace fern
