#pragma once

#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The button of the three days' value pack.
class UIThreeDaysValuePackButtonControl : public UISystemShopButtonBaseControl {
 public:
  void OnClick();
};

}  // namespace fern
