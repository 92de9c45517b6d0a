/*
 * Indexes a level's cells by coordinate, as pointers into the asset, which must therefore outlive
 * them, and gathers the level's cure rules from a table.
 */
#include "config/levels/cell_config.h"

#include "base/parse.h"
#include "config/table_row.h"
#include "map/asset/level_configuration.h"
#include "persistence/patch/patch_utils.h"

namespace fern {

CellConfig::CellConfig(const LevelConfiguration& asset) {
  for (const CellData& data : asset.map.cells) cellMaps.Set(Cell(data.coordinate), &data);
  ReadCureRules(asset.level.levelId);
}

std::vector<const CellData*> CellConfig::GetCellDatas(const std::vector<Cell>& coordinates) const {
  std::vector<const CellData*> cells;
  for (const Cell& coordinate : coordinates) cells.push_back(&GetCellData(coordinate));
  return cells;
}

void CellConfig::ReadCureRules(int levelId) {
  for (const TableRow& row : TableRow::All("table_cell_cure")) {
    // A MapId that is missing or no number matches no level, so its row is skipped.
    if (TryParseInt(row.Get("MapId")) != levelId) continue;
    const Cell key = Utils::ParseVector2Int(row.Text("Key"));
    if (const std::string locked = row.Text("Lock"); !locked.empty()) {
      // Rows may share a key cell; their locked cells add up.
      std::vector<Cell>& cells = cellCureCells.GetOrAdd(key);
      for (const Cell& cell : Utils::ParseVector2Ints(locked)) cells.push_back(cell);
    }
    // Group 0 means no cloud, so a zero CloudLock adds nothing.
    if (const int groupId = row.Int("CloudLock", 0); groupId > 0) cellCureGroup.GetOrAdd(key).push_back(groupId);
  }
}

}  // namespace fern
