#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Opens the trigger-pack window on one pack: a trigger pack, or the activities' stamina pack, whose countdowns come
// from different places.
class UITriggerPackModel : public UIModel {
 public:
  enum class eViewType { TriggerPack = 0, ActivityShop_4 = 1 };

  int packId = 0;
  eViewType viewType = eViewType::TriggerPack;
};

}  // namespace fern
