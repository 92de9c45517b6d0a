#pragma once

#include <optional>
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

  // The population that it asks for, if it asks for one.
  std::optional<float> Population() const;

  std::string tableID;
  int groupLevelID = 0;
  int groupID = 0;
  PlotGroupType plotGroupType = {};
  Conditions unlockPlotConditionsDic;  // in the order of their columns
  Conditions previewPlotConditionsDic;
  Vec2 centerPos{0};
  std::string groupImageRes;
  std::string groupDesc;
  std::string appleShopID;
  std::string cloudHeadRes;
  std::string unlcokSound;
  // The pictures on the panel of a plot that costs magic.
  std::string magic_article1;
  std::string magic_article2;
};

// Orders rows by the population that they ask for; rows that ask for none are equal to all.
struct UnlockPlotTableDataComparer {
  bool operator()(const UnlockPlotTableData* a, const UnlockPlotTableData* b) const;
};

}  // namespace fern
