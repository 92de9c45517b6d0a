#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// The new-homeland level that the player has reached, for its level-up tutorial.
class UITutorialTriggerModel : public UIModel {
 public:
  int curLevel = 0;
};

}  // namespace fern
