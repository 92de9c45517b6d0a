#pragma once

#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The button of the buy-three-get-one-free pack.
class UIBuyThreeGetOneFreePackButtonControl : public UISystemShopButtonBaseControl {
 public:
  void OnClickBtn();
};

}  // namespace fern
