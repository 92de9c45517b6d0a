#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Shows a newly owned member of a chain.
class UIIllustrationPopUpNewOneModel : public UIModel {
 public:
  int IllustrationID = 0;
};

}  // namespace fern
