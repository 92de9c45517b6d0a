#pragma once

#include <string>

#include "base/delegate.h"
#include "shop/pay_type.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// The looks of the placement popup; a plot's row names one.
enum class PLACETHEME { ZHANGYU, WUGUI, ZHENZZHU, SCHEME3, SCHEME4, SCHEME5, SCHEME6, SCHEME7, SCHEME8 };

// What the placement popup offers: a plot, its price, and what it waits for.
class UIPlacePopUpModel : public UIPopUpBaseModel {
 public:
  UIPlacePopUpModel() : UIPopUpBaseModel(PopUpType::PlacePopUp) {}

  int placeGroupID = 0;
  int tableID = 0;  // its row of table_level_cloudgroup
  PLACETHEME placeTheme = PLACETHEME::ZHANGYU;
  PayType costType = PayType::DIAMOND;
  float costValue = 0;
  std::string appleshopID;  // the store's product, for a price in cash
  int currentPopulation = 0;
  int needTotlePopulation = 0;
  int frontUnlockGroupID = 0;  // a plot to open first; below 1 for none
};

}  // namespace fern
