#pragma once

#include "level/messages.h"
#include "ui/core/ui_model.h"

namespace fern {

// How a level ended, for its closing screen.
class UILevelCompleteModel : public UIModel {
 public:
  LevelCompleteStuta state = LevelCompleteStuta::Failed;
  int levelId = 0;
  int star = 0;  // won
};

}  // namespace fern
