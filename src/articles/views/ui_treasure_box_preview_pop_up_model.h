#pragma once

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// Shows what a treasure chest may hold.
class UITreasureBoxPreviewPopUpModel : public UIPopUpBaseModel {
 public:
  UITreasureBoxPreviewPopUpModel() : UIPopUpBaseModel(fern::PopUpType::TreasureBoxPreview) {}

  int articleId = 0;
  int dropId = -1;
};

}  // namespace fern
