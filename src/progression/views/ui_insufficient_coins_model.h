#pragma once

#include <cstdint>

#include "core/game_constants.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the popup that offers the gold for a price that could not be paid.
class UIInsufficientCoinsModel : public UIPopUpBaseModel {
 public:
  UIInsufficientCoinsModel() : UIPopUpBaseModel(fern::PopUpType::InsufficientCoins) {}

  int64_t coinType = GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT;
  int coinQuantityOfRequired = 0;  // the whole price
};

}  // namespace fern
