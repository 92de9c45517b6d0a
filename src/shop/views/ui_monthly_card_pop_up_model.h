#pragma once

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the popup that shows what a day of the monthly card has brought.
class UIMonthlyCardPopUpModel : public UIPopUpBaseModel {
 public:
  UIMonthlyCardPopUpModel() : UIPopUpBaseModel(fern::PopUpType::MonthlyCard) {}
};

}  // namespace fern
