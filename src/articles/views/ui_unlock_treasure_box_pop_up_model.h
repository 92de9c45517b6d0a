#pragma once

#include <cstdint>

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the purchase popup of a locked treasure box.
class UIUnlockTreasureBoxPopUpModel : public UIButtonPopUpModel {
 public:
  UIUnlockTreasureBoxPopUpModel() : UIButtonPopUpModel(fern::PopUpType::UnlockTreasureBox) {}

  int64_t costType = 0;  // a PayType
  int costValue = 0;
  int ID = 0;  // the box's table id
  int spriteID = 0;
};

}  // namespace fern
