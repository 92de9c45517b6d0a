#pragma once

#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The button of one of the trigger packs that show on this map, by its place in the list.
class UITriggerPackButtonControl : public UISystemShopButtonBaseControl {
 public:
  // Which of the showing packs: 0, 1 or 2.
  int Index = 0;

  void OnClick();
};

}  // namespace fern
