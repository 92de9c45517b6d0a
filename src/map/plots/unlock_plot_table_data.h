#pragma once

#include <string>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "map/plots/unlock_plot_condition_type.h"

namespace fern {

class TableRow;

// A plot's row as its widget sees it. Each kind of widget reads only some of the row's conditions.
struct UnlockPlotTableData {
  enum class PlotGroupType { POPULATION = 1, PAYMENT, HERO, EMBED, PREVIEW };
  using Conditions = OrderedMap<UnlockPlotConditionType, float>;

  UnlockPlotTableData() = default;
  explicit UnlockPlotTableData(const TableRow& row);

  std::string tableID;
  int groupLevelID = 0;
  int groupID = 0;
  PlotGroupType plotGroupType = {};
  Conditions unlockPlotConditionsDic;
  Conditions previewPlotConditionsDic;
  Vec2 centerPos{0};
  std::string appleShopID;
  std::string cloudHeadRes;
  // The pictures on the panel of a plot that costs magic.
  std::string magic_article1;
  std::string magic_article2;
};

}  // namespace fern
