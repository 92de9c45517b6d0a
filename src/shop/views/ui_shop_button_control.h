#pragma once

#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The shop's button on a map's main screen: it shows once the shop opens, with a red point for goods that want a look,
// and opens the shop on the most urgent of them.
class UIShopButtonControl : public UISystemShopButtonBaseControl {
 public:
  void RefreshShopButtonRedPoints();
};

}  // namespace fern
