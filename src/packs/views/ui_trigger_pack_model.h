#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Opens the trigger-pack window on one pack.
class UITriggerPackModel : public UIModel {
 public:
  int packId = 0;
};

}  // namespace fern
