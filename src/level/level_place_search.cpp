/*
 * Scans the map's normal cells in a fixed order for a free footprint and returns the chosen cell,
 * or nothing when there is no map.
 */
#include "level/level_place_search.h"

#include <algorithm>
#include <vector>

#include "core/game_server.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/place_sight.h"

namespace fern {

std::optional<Cell> LevelPlaceSearch::SearchLevel(const TreasureProxy& map, Cell size) {
  return SearchLevelInSight(map, size, nullptr);
}

std::optional<Cell> LevelPlaceSearch::SearchLevelInSight(const TreasureProxy& map, Cell size, const PlaceSight* sight) {
  const Ptr<MapTransfer>& cells = GameServer::GetInstance().mapProxy;
  if (!cells) return std::nullopt;
  std::vector<Cell> normalCells = cells->GetCellsInState(CellState::Normal);
  // Sorting makes the answer independent of the map's own listing: (5,1) comes before (5,2), and
  // both before (4,0).
  std::ranges::sort(normalCells, &LevelPlaceSearch::Before);
  SightedPick pick(sight, size);
  for (Cell cell : normalCells) {
    if (pick.Take(cell, map.IsEmpty(RectInt::At(cell, size)))) break;
  }
  return pick.Answer();
}

}  // namespace fern
