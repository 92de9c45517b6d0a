#pragma once

#include <string>

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// Asks for the popup that tells of the hero behind a locked plot, and of the outpost plan that frees it.
class UIHeroPopUpModel : public UIPopUpBaseModel {
 public:
  UIHeroPopUpModel(int planId, std::string tableId)
      : UIPopUpBaseModel(PopUpType::HeroPopUp), outPostID(planId), groupTableId(std::move(tableId)) {}

  int outPostID;
  std::string groupTableId;  // the plot's row of table_level_cloudgroup
};

}  // namespace fern
