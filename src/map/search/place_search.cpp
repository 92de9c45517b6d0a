#include "map/search/place_search.h"

#include <utility>
#include <vector>

#include "base/lists.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/place_sight.h"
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

std::optional<Cell> PlaceSearch::SearchEmptyInSight(const TreasureProxy& map, Cell origin, Cell size,
                                                    const PlaceSight* sight, bool actedOn) {
  return SearchInSight(map, origin, size, sight, actedOn, [&](RectInt cells) { return map.IsEmpty(cells); });
}

std::optional<Cell> PlaceSearch::SearchInSight(const TreasureProxy& map, Cell origin, Cell size,
                                               const PlaceSight* sight, bool actedOn,
                                               const std::function<bool(RectInt)>& passes) {
  SightedPick pick(sight, size, origin, actedOn);
  for (const Cell anchor : SquareRings(origin, map.GetMaxRingCount(origin))) {
    if (pick.Take(anchor, map.IsInsideMapBound(anchor) && passes(RectInt::At(anchor, size)))) break;
  }
  return pick.Answer();
}

std::optional<Cell> CellSearch::SearchEmpty(const TreasureProxy& map, Cell origin, Cell size, CellState wanted) {
  for (const Cell anchor : SquareRings(origin, map.GetMaxRingCount(origin))) {
    if (map.GetCellBoundState(RectInt::At(anchor, size)) == wanted) return anchor;
  }
  return std::nullopt;
}

std::optional<Cell> PlaceRandomSearch::Search(const TreasureProxy& map, Cell origin, Cell size) {
  return SearchInSight(map, origin, size, nullptr);
}

std::optional<Cell> PlaceRandomSearch::SearchInSight(const TreasureProxy& map, Cell origin, Cell size,
                                                     const PlaceSight* sight) {
  constexpr int kFarthestRing = 30;
  std::vector<Cell> candidates;
  std::vector<Cell> clear;
  std::vector<Cell> seen;
  std::vector<Cell> open;
  for (const Cell anchor : SudokuScrewCross::Search(origin, size, 0, kFarthestRing)) {
    const RectInt footprint = RectInt::At(anchor, size);
    if (!map.IsEmpty(footprint)) continue;
    candidates.push_back(anchor);
    if (!sight) continue;
    if (sight->Sees(footprint)) {
      seen.push_back(anchor);
      if (sight->Open(footprint)) open.push_back(anchor);
    }
    if (sight->ClearOfTheClouds(footprint)) clear.push_back(anchor);
  }
  // A place that shows clear of what stands round it before one hidden behind a tree; out of sight, a place that a pan
  // brings into view rather than one under the clouds.
  if (!open.empty()) {
    candidates = std::move(open);
  } else if (!seen.empty()) {
    candidates = std::move(seen);
  } else if (!clear.empty()) {
    candidates = std::move(clear);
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
