#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Opens a miracle's screens for the miracle with this sprite id on the open map.
class UIModelMiracleUpInfo : public UIModel {
 public:
  explicit UIModelMiracleUpInfo(int id) : spriteId(id) {}

  int spriteId;
};

// Opens the explanation of how a miracle is raised: its chain, and the stars it has reached.
class UIMiracleUpInfoSpecificationModel : public UIModel {
 public:
  float Level = 0;   // with the fraction of the next star
  int ChainID = -1;  // the chain group
};

}  // namespace fern
