#include "level/level_place_search.h"

#include <algorithm>
#include <vector>

#include "core/game_server.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"

namespace fern {

std::optional<Cell> LevelPlaceSearch::SearchLevel(const TreasureProxy& map, Cell size) {
  const Ptr<MapTransfer>& cells = GameServer::GetInstance().mapProxy;
  if (!cells) return std::nullopt;
  std::vector<Cell> normalCells = cells->GetCellsInState(CellState::Normal);
  std::ranges::sort(normalCells, &LevelPlaceSearch::Before);
  for (Cell cell : normalCells) {
    if (map.IsEmpty(RectInt::At(cell, size))) return cell;
  }
  return std::nullopt;
}

}  // namespace fern
