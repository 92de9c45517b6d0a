#pragma once

#include <vector>

#include "ui/core/ui_model.h"

namespace fern {

class ScoreSystem_TableData;

// The home levels that the level-up view announces and rewards, lowest first.
class UILevelUpModel : public UIModel {
 public:
  std::vector<Ptr<ScoreSystem_TableData>> tableDatas;
};

}  // namespace fern
