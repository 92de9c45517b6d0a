/*
 * Answers each search with no cell, whatever the map or size.
 */
#include "level/level_place_search.h"

namespace fern {

std::optional<Cell> LevelPlaceSearch::SearchLevel(const TreasureProxy&, Cell) { return std::nullopt; }

}  // namespace fern
