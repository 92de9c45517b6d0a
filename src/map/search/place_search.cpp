#include "map/search/place_search.h"

#include <memory>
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
  const std::shared_ptr<const PlaceSight> sight = PlaceSight::Lately();
  return CalculateInSight(position, sight.get());
}

Vec3 StrollCellSearch::CalculateInSight(Vec3 position, const PlaceSight* sight) {
  constexpr int kFarthestRing = 10;
  constexpr int kOddsAgainstStopping = 10;
  // Cells looked at for what stands round them in one walk: past them, a cell clear of the clouds and the buttons is
  // taken as it is. That look costs far more than the die and the other two, and on ground crowded with tall things
  // most cells hide a creature anyway.
  constexpr int kOpenLooksAtMost = 3;
  const MapTransfer& map = *GameServer::GetInstance().mapProxy;
  const Cell origin = map.ConvertWorldToCell(position);
  int openLooks = 0;
  // A creature that stands there shows whole: no cloud's edge reaches over it, no button lies over it and nothing
  // tall stands in front. The cheap questions go first.
  const auto shows = [&](Cell cell) {
    if (!sight) return true;
    const RectInt footprint = RectInt::At(cell, {1, 1});
    if (!sight->ClearOfTheClouds(footprint) || sight->UnderTheButtons(footprint)) return false;
    return openLooks >= kOpenLooksAtMost || (++openLooks, sight->OpenToAStroller(cell));
  };
  // The walk stops at each cell that shows with the same odds; the die is cast before the cell is looked at, since
  // most cells are passed over anyway.
  std::vector<Cell> passed;
  for (const Cell cell : SudokuScrewCross::Search(origin, {1, 1}, 1, kFarthestRing)) {
    if (!map.IsState(cell, CellState::Normal)) continue;
    passed.push_back(cell);
    if (Random::Range(0, kOddsAgainstStopping) == 0 && shows(cell)) return map.ConvertCellToWorld(cell);
  }
  if (passed.empty()) return map.ConvertCellToWorld(origin);
  // Past the last ring: any cell that shows, each as likely, drawn without looking at more of them than it takes;
  // where every healthy cell in reach is hidden, any of them.
  for (int left = sight ? Count(passed) : 0; left > 0; --left) {
    std::swap(passed[Random::Range(0, left)], passed[left - 1]);
    if (shows(passed[left - 1])) return map.ConvertCellToWorld(passed[left - 1]);
  }
  return map.ConvertCellToWorld(passed[Random::Range(0, Count(passed))]);
}

}  // namespace fern
