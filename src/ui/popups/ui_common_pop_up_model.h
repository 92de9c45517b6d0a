#pragma once

#include <cstdint>
#include <string>

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the illustrated purchase popup, with whichever of BUY, VIDEO and BACK are bound.
class UICommonPopUpModel : public UIButtonPopUpModel {
 public:
  enum class SubType {
    EPITAPH,
    PHYSICAL_POWER_FULL,
    PHYSICAL_POWER_BUY,
    PHYSICAL_POEWR_NOT_ENOUGH,
    UNLOCK_BOX,
    UNLOCK_BUBLE,
    CONFIRM_SWITCH,
    AWAKE_HERO,
    UNLOCK_BALLOON,
  };

  explicit UICommonPopUpModel(SubType kind = SubType::EPITAPH)
      : UIButtonPopUpModel(fern::PopUpType::CommonPopUp), subType(kind) {}

  // What is paid: the cost, less any discount.
  float Price() const {
    return discount > 0 ? discount * static_cast<float>(costValue) : static_cast<float>(costValue);
  }

  SubType subType;
  int countDownTime = 0;  // seconds
  int64_t costType = 0;   // a PayType
  int costValue = 0;
  float discount = 1;
  bool isShowCD = true;
  int ID = 0;        // the pictured article
  int spriteID = 0;  // the sprite that asks
  std::string videoBtnDesc;
  int userdata_int_0 = 0;  // AWAKE_HERO: the seconds that an advert takes off
  bool showAuthorizationTipsButton = false;
};

}  // namespace fern
