#pragma once

#include <string>
#include <vector>

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A treasure article that a locked plot holds, and how many of it.
struct UIPlotTreasureData {
  int tableId = 0;
  int count = 0;
};

// What the treasure preview of a plot lists, under its island's name.
class UIPlotTreasureModel : public UIPopUpBaseModel {
 public:
  UIPlotTreasureModel() : UIPopUpBaseModel(PopUpType::PlotTreasureRewardPreview) {}

  std::string islandNameKey;
  std::vector<UIPlotTreasureData> _articleList;
};

}  // namespace fern
