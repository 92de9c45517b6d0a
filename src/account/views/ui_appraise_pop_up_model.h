#pragma once

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the prompt that asks the player to rate the game.
class UIAppraisePopUpModel : public UIPopUpBaseModel {
 public:
  UIAppraisePopUpModel() : UIPopUpBaseModel(fern::PopUpType::AppraisePopUp) {}
};

}  // namespace fern
