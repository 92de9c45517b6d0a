#pragma once

#include <string>
#include <vector>

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

struct DropEntityData;

// The rewards that a ranking paid on the player's behalf.
class UIReplacementRewardModel : public UIPopUpBaseModel {
 public:
  UIReplacementRewardModel() : UIPopUpBaseModel(fern::PopUpType::ReplacementReward) { toCache = true; }

  std::string infoKey;
  std::vector<DropEntityData> dataList;
};

}  // namespace fern
