#pragma once

#include <vector>

#include "base/delegate.h"
#include "merge/drops/drop_entity_data.h"
#include "ui/core/ui_model.h"

namespace fern {

// The rewards that an advert of a flotage offers, in the order shown; the choice goes back as (advert, index).
class UIBeachRewardModel : public UIModel {
 public:
  UIBeachRewardModel(int adId, std::vector<DropEntityData> rewards, const Action<int, int>& onChoose)
      : adID(adId), dropEntityDatas(std::move(rewards)), clickVideo(onChoose) {}

  int adID;
  std::vector<DropEntityData> dropEntityDatas;
  Action<int, int> clickVideo;
};

}  // namespace fern
