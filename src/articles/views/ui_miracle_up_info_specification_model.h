#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Asks for the page that explains a miracle chain, from a level of it.
class UIMiracleUpInfoSpecificationModel : public UIModel {
 public:
  int ChainID = 0;
  int level = 0;
};

}  // namespace fern
