#pragma once

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the popup that explains gold or ore against its storage.
class UICoinPopUpModel : public UIPopUpBaseModel {
 public:
  enum class SubType { GOLD, ORE, DIAMOND };

  // Reads the amount and the cap at once.
  explicit UICoinPopUpModel(SubType type);

  SubType subType;
  int currentValue = 0;
  int totleValue = 0;  // the cap; diamonds have none
};

}  // namespace fern
