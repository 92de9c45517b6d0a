#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Opens the collection book at a chain.
class UIIllustrationModel : public UIModel {
 public:
  int ChainID = 0;
};

}  // namespace fern
