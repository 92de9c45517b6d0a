#include "map/search/place_search.h"

#include <vector>

#include "base/lists.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/rings.h"
#include "platform/app/random.h"

namespace fern {

using platform::Random;

std::optional<Cell> PlaceSearch::SearchEmpty(const TreasureProxy& map, Cell origin, Cell size) {
  for (const Cell anchor : SquareRings(origin, map.GetMaxRingCount(origin))) {
    if (map.IsInsideMapBound(anchor) && map.IsEmpty(RectInt::At(anchor, size))) return anchor;
  }
  return std::nullopt;
}

std::optional<Cell> CellSearch::SearchEmpty(const TreasureProxy& map, Cell origin, Cell size, CellState wanted) {
  for (const Cell anchor : SquareRings(origin, map.GetMaxRingCount(origin))) {
    if (map.GetCellBoundState(RectInt::At(anchor, size)) == wanted) return anchor;
  }
  return std::nullopt;
}

std::optional<Cell> PlaceRandomSearch::Search(const TreasureProxy& map, Cell origin, Cell size) {
  constexpr int kFarthestRing = 30;
  std::vector<Cell> candidates;
  for (const Cell anchor : SudokuScrewCross::Search(origin, size, 0, kFarthestRing)) {
    if (map.IsEmpty(RectInt::At(anchor, size))) candidates.push_back(anchor);
  }
  if (candidates.empty()) return std::nullopt;
  const int pick = Random::Range(0, Count(candidates));
  Logger::LogError(Count(candidates), "   ", pick);
  return candidates[pick];
}

Vec3 StrollCellSearch::Calculate(Vec3 position) {
  constexpr int kFarthestRing = 10;
  constexpr int kOddsAgainstStopping = 10;
  const MapTransfer& map = *GameServer::GetInstance().mapProxy;
  const Cell origin = map.ConvertWorldToCell(position);
  std::vector<Cell> passed;
  for (const Cell cell : SudokuScrewCross::Search(origin, {1, 1}, 1, kFarthestRing)) {
    if (!map.IsState(cell, CellState::Normal)) continue;
    if (Random::Range(0, kOddsAgainstStopping) == 0) return map.ConvertCellToWorld(cell);
    passed.push_back(cell);
  }
  return map.ConvertCellToWorld(passed.empty() ? origin : passed[Random::Range(0, Count(passed))]);
}

}  // namespace fern
