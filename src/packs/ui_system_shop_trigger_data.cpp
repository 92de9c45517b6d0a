/*
 * Loads the triggers with their conditions, keyed by id, and finds the triggers that have a
 * condition of a given kind. Init reads up to 20 numbered condition slots of a row through
 * AddTrigger, then stores the row with Set.
 */
#include "packs/ui_system_shop_trigger_data.h"

#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"

namespace fern {

void UISystemShopTriggerTableData::AddTrigger(TriggerType type, int level, int parameter1, int parameter2) {
  subTriggerList.push_back({type, level, parameter1, parameter2});
  // The countdown's length is also kept on the row, where the timer code reads it; with two such
  // conditions the later one counts.
  if (type == TriggerType::ChangelessCountDown) ChangelessCD = parameter1;
}

void UISystemShopTriggerData::Init() {
  for (const TableRow& row : TableRow::All(TableName)) {
    UISystemShopTriggerTableData trigger;
    trigger.ID = TryParseInt(row.IdText()).value_or(0);
    for (int j = 1; j <= 20; ++j) {
      const int type = row.Int(Format("TriggerType{0}", j), 0);
      // The first -1 ends the list, so slots after a gap are not read.
      if (type == -1) break;
      trigger.AddTrigger(static_cast<UISystemShopTriggerTableData::TriggerType>(type),
                         row.Int(Format("TriggerLv{0}", j), 0), row.Int(Format("TriggerNum{0}1", j), 0),
                         row.Int(Format("TriggerNum{0}2", j), 0));
    }
    trigger.TriggerSpaceTime = row.Int("Days", 0);
    trigger.MaxTriggerTimes = row.Int("DaysNum", 0);
    Set(std::move(trigger));
  }
}

void UISystemShopTriggerData::Set(UISystemShopTriggerTableData row) {
  const int id = row.ID;
  triggerTableDatas.Set(id, std::move(row));
}

std::vector<int> UISystemShopTriggerData::GetTriggerIDsBy_TriggerType(
    UISystemShopTriggerTableData::TriggerType type) const {
  std::vector<int> ids;
  for (const auto& [id, row] : triggerTableDatas)
    for (const UISystemShopTriggerTableData::SystemShopSubTrigger& sub : row.subTriggerList)
      if (sub.triggerType == type) ids.push_back(id);
  return ids;
}

}  // namespace fern
