/*
 * Reads the energy price table once, on construction, and groups its rows by level so that a
 * lookup searches only one level's ranges.
 */
#include "ai/energy/workerphysical_data_table.h"

#include "base/parse.h"
#include "config/table_row.h"

namespace fern {

WorkerphysicalData_Table::WorkerphysicalData_Table() {
  for (const TableRow& row : TableRow::All("table_physical_buy")) {
    const WorkerPhysicalTableData price{.id = TryParseInt(row.IdText()).value_or(0),
                                        .levelId = row.Int("LevelID", 0),
                                        .minNum = row.Int("NumMin", 0),
                                        .maxNum = row.Int("NumMax", 0),
                                        .qualitity = row.Int("Quantity", 0),
                                        .physical_1 = row.Int("Physical1", 0),
                                        .physical_2 = row.Int("Physical2", 0),
                                        .singleStamina = row.Int("SingleStamina", 0)};
    datas[price.levelId].push_back(price);
  }
}

// The pointer leads into this table, so it must not outlive it.
const WorkerPhysicalTableData* WorkerphysicalData_Table::GetTableData(int levelID, int buyTimer) const {
  const auto prices = datas.find(levelID);
  if (prices == datas.end()) return nullptr;
  for (const WorkerPhysicalTableData& price : prices->second) {
    // Both ends count, and the first matching row wins. With ranges 0 to 2 and 3 to 5, a count of
    // 3 takes the second and 6 finds none.
    if (price.minNum <= buyTimer && buyTimer <= price.maxNum) return &price;
  }
  return nullptr;
}

}  // namespace fern
