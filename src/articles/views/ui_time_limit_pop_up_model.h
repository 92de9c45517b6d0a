#pragma once

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the popup that unlocks a big bubble or a balloon by adverts.
class UITimeLimitPopUpModel : public UIPopUpBaseModel {
 public:
  UITimeLimitPopUpModel() : UIPopUpBaseModel(fern::PopUpType::TimeLimitPopUp) {}

  int spriteID = 0;
  int tableID = 0;
  Action<bool> playAdCallback;  // told whether the advert was watched to its end
  bool ShowTimePart = true;
  int currentTimes = 0;  // adverts watched
  int totleTimes = 0;    // adverts needed
  int countdown = 0;     // seconds left
  int totleTime = 0;
  Action<bool> pauseCountdownCB;
};

}  // namespace fern
