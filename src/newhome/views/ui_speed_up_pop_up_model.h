#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request to finish a new-homeland timer early. The opener prices the time and says what each offered button does:
// BUY hears whether the payment went through (1 or 0), STOP hears 1, and VIDEO hears the seconds that the advert took
// off.
class UISpeedUpPopUpModel : public UIPopUpBaseModel {
 public:
  using Callback = Action<int>;

  UISpeedUpPopUpModel() : UIPopUpBaseModel(fern::PopUpType::SpeedUp_Heroic) {}

  // A second callback for a button that has one is ignored.
  void AddButtonCB(PopUpButtonType type, Callback callback) { btnDic.TryAdd(type, std::move(callback)); }
  bool Has(PopUpButtonType type) const { return btnDic.Contains(type); }

  int64_t costType = 0;  // a PayType
  float costValue = 0;
  // A former price, shown crossed out beside the price.
  bool exitDisuseData = false;
  int64_t disuseCostType = 0;
  float disuseCostValue = 0;
  float remainingTime = 0;  // seconds
  float progress = 0;
  BI::ObtainPath obtainPath{};
  OrderedMap<PopUpButtonType, Callback> btnDic;
};

}  // namespace fern
