#pragma once

#include "base/delegate.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// Asks whether to wake a sleeping worker with an advert: which creature, and what agreeing does.
class UIWakePopUpModel : public UIPopUpBaseModel {
 public:
  UIWakePopUpModel() : UIPopUpBaseModel(PopUpType::WakePopUp) {}

  int tableID = 0;
  Action<> playAdCallback;
};

}  // namespace fern
