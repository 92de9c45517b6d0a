#pragma once

#include <string>

#include "ui/core/ui_model.h"

namespace fern {

// Opens the hero panel at an altar.
class UIHeroModel : public UIModel {
 public:
  int instanceId = 0;   // the altar's number
  std::string tableId;  // the altar's row
  int spriteId = -1;
};

}  // namespace fern
