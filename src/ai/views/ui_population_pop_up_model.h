#pragma once

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// Asks for the popup that shows the population against what a locked plot needs.
class UIPopulationPopUpModel : public UIPopUpBaseModel {
 public:
  explicit UIPopulationPopUpModel(int needed) : UIPopUpBaseModel(PopUpType::PopulationPopUp), totleCount(needed) {}

  int totleCount;
};

}  // namespace fern
