#pragma once

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the popup that asks whether the player really gives up a trigger pack: NO goes back to it, OK gives it
// up.
class UITriggerPackRefusePopUpModel : public UIButtonPopUpModel {
 public:
  UITriggerPackRefusePopUpModel() : UIButtonPopUpModel(fern::PopUpType::TriggerPackRefuse) {}
};

}  // namespace fern
