/*
 * Turns one plot row of the table into a typed record, all of it in the constructor. The plot's
 * group type decides which numbered column pairs are read, and each pair becomes a condition with
 * its amount. Population and the comparer then work on the stored conditions alone, without the
 * row.
 */
#include "map/plots/unlock_plot_table_data.h"

#include "base/format.h"
#include "base/text.h"
#include "config/table_row.h"

namespace fern {
namespace {

using Condition = UnlockPlotConditionType;
using Kind = UnlockPlotTableData::PlotGroupType;

// Plot rows are read leniently: what is not a number counts as 0.
Condition ConditionIn(const TableRow& row, std::string_view column) {
  return static_cast<Condition>(row.Int(column, 0));
}

void Read(const TableRow& row, int slot, UnlockPlotTableData::Conditions& into, bool onlySet) {
  const Condition type = ConditionIn(row, Format("Unlock{0}", slot));
  // With onlySet, a type of 0 or below adds nothing. Without it, an empty column is stored as type
  // 0, so the conditions do not count as empty.
  if (onlySet && static_cast<int>(type) <= 0) return;
  into.Set(type, row.Float(Format("UnlockNum{0}", slot), 0));
}

}  // namespace

UnlockPlotTableData::UnlockPlotTableData(const TableRow& row)
    : tableID(row.IdText()),
      groupLevelID(row.Int("GroupLeveID", 0)),
      groupID(row.Int("GroupID", 0)),
      plotGroupType(static_cast<PlotGroupType>(row.Int("GroupType", 0))),
      centerPos(row.Float("CenterX", 0), row.Float("CenterY", 0)),
      groupImageRes(row.Text("GroupImage")),
      groupDesc(row.Text("GroupDescribe")),
      appleShopID(row.Text("AppleshopID")),
      cloudHeadRes(row.Text("CloudHeadResource")),
      unlcokSound(row.Text("UnlockSound")) {
  // A group type outside these five leaves both sets of conditions empty.
  switch (plotGroupType) {
    case Kind::POPULATION: Read(row, 1, unlockPlotConditionsDic, false); break;
    // A type named twice keeps its place and the later amount.
    case Kind::PAYMENT:
      for (const int slot : {1, 2, 4}) Read(row, slot, unlockPlotConditionsDic, false);
      break;
    case Kind::HERO: Read(row, 3, unlockPlotConditionsDic, false); break;
    case Kind::EMBED: break;
    case Kind::PREVIEW:
      Read(row, 1, unlockPlotConditionsDic, true);
      for (const int slot : {1, 2}) {
        const Condition type = ConditionIn(row, Format("Preview{0}", slot));
        if (static_cast<int>(type) > 0) previewPlotConditionsDic.Set(type, row.Float(Format("PreviewNum{0}", slot), 0));
      }
      break;
  }

  const std::string pictures = row.Text("LayerPreviw");
  if (pictures.empty()) return;
  const std::vector<std::string_view> parts = Split(pictures, ',');
  // "a,b" fills both names and "a" only the first; with three or more parts, the first alone is
  // kept.
  magic_article1 = std::string(parts.front());
  if (parts.size() == 2) magic_article2 = std::string(parts[1]);
}

std::optional<float> UnlockPlotTableData::Population() const {
  const float* amount = unlockPlotConditionsDic.Find(Condition::POPULATION);
  return amount ? std::optional(*amount) : std::nullopt;
}

bool UnlockPlotTableDataComparer::operator()(const UnlockPlotTableData* a, const UnlockPlotTableData* b) const {
  const std::optional<float> left = a->Population();
  const std::optional<float> right = b->Population();
  // Both must ask for a population: 50 comes before 80, but between 50 and none neither comes
  // first.
  return left && right && *left < *right;
}

}  // namespace fern
