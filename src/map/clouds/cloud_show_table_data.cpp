/*
 * Builds a cloud show from one table row, reading each column by name into its field. Condition
 * and click numbers are cast to their enums unchecked, so the code that reads them has to cope
 * with values no enumerator names.
 */
#include "map/clouds/cloud_show_table_data.h"

#include "config/table_row.h"

namespace fern {
namespace {

// Cloud-show rows are read leniently: what is not a number counts as 0.
Vec2 Point(const TableRow& row, std::string_view x, std::string_view y) { return {row.Float(x, 0), row.Float(y, 0)}; }

}  // namespace

// A 0 means something different in each enum: ShowCondition 0 is AlwaysShow, while CloseCondition
// 0 is neither None nor MinPopulation, so CheckHide answers false and the show is never hidden.
// ClickResult 0 matches no action. The switches are on only for exactly 1.
CloudShowTableData::CloudShowTableData(const TableRow& row)
    : id(row.Id()),
      showLevel(row.Int("ShowLevel", 0)),
      showConditionType(static_cast<eShowConditionType>(row.Int("ShowCondition", 0))),
      showConditionArg1(row.Int("ShowConditionPara1", 0)),
      hideConditionType(static_cast<eHideConditionType>(row.Int("CloseCondition", 0))),
      hideConditionArgs1(row.Int("CloseConditionPara1", 0)),
      position(Point(row, "CoordinateX", "CoordinateY")),
      rectSize(Point(row, "Wide", "High")),
      resource(row.Text("Resource")),
      unlockEffect(row.Text("UnlockResource")),
      effect(row.Text("Effect")),
      effectPosition(Point(row, "EffectX", "EffectY")),
      effectZoom(row.Float("EffectZoom", 0)),
      isFloatUpAndDown(row.Int("Drift", 0) == 1),
      clickResultType(static_cast<eClickResultType>(row.Int("ClickResult", 0))),
      clickResultArgs{row.Text("ClickResultPara0"), row.Text("ClickResultPara1"), row.Text("ClickResultPara2")},
      isShowHeroicPyhsical(row.Int("PhysicalSwitch", 0) == 1),
      heroicPhysicalPos(Point(row, "PhysicalX", "PhysicalY")),
      isShowHomePopulation(row.Int("PopulationSwitch", 0) == 1),
      homePopulationPos(Point(row, "PopulationX", "PopulationY")) {}

}  // namespace fern
