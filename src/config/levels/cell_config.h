#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"

namespace fern {

struct CellData;
struct LevelConfiguration;

// A level's cells by coordinate, and the rules of its infected cells.
class CellConfig {
 public:
  explicit CellConfig(const LevelConfiguration& asset);

  // Both throw KeyError for a coordinate that is not on the map.
  const CellData& GetCellData(Cell coordinate) const { return *cellMaps.At(coordinate); }
  std::vector<const CellData*> GetCellDatas(const std::vector<Cell>& coordinates) const;
  // In the asset's order.
  std::vector<const CellData*> GetCells() const { return cellMaps.Values(); }

  OrderedMap<Cell, const CellData*> cellMaps;
  // By key cell: the cells and the cloud groups that stay locked until it is cured.
  OrderedMap<Cell, std::vector<Cell>> cellCureCells;
  OrderedMap<Cell, std::vector<int>> cellCureGroup;

 private:
  void ReadCureRules(int levelId);
};

}  // namespace fern
