#pragma once

#include <unordered_map>
#include <vector>

namespace fern {

// What energy costs on one map, for a range of purchases made so far. Prices are in that map's gold.
struct WorkerPhysicalTableData {
  int id = 0;
  int levelId = 0;
  int minNum = 0;
  int maxNum = 0;
  int qualitity = 0;  // the price of the pack
  int physical_1 = 0;
  int physical_2 = 0;
  int singleStamina = 0;  // the price of one point
};

// The price list of the energy shops.
class WorkerphysicalData_Table {
 public:
  WorkerphysicalData_Table();

  // Null when the map has no row for so many purchases.
  const WorkerPhysicalTableData* GetTableData(int levelID, int buyTimer) const;
  bool ContainsActivityLevelId(int levelId) const { return datas.contains(levelId); }

 private:
  std::unordered_map<int, std::vector<WorkerPhysicalTableData>> datas;
};

}  // namespace fern
