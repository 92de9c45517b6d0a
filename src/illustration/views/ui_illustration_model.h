#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Opens the collection book at one chain group; below 1 for none.
class UIIllustrationModel : public UIModel {
 public:
  explicit UIIllustrationModel(int chainId = -1) : ChainID(chainId) {}

  int ChainID;
};

}  // namespace fern
