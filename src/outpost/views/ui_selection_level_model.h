#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// What the level selection opens with: the outpost, and whether the page scrolls to its furthest open level.
class UISelectionLevelModel : public UIModel {
 public:
  UISelectionLevelModel(int outpostId, bool isUp) : outpostId(outpostId), IsUp(isUp) {}

  int outpostId;
  bool IsUp;
};

}  // namespace fern
