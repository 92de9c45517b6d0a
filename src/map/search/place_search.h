#pragma once

#include <functional>
#include <optional>

#include "base/geometry.h"
#include "map/cell_state.h"

// Searches round a cell for a place to put something. An answer is the lowest cell of the footprint.
namespace fern {

class PlaceSight;
class TreasureProxy;

struct PlaceSearch {
  // The nearest free, healthy footprint.
  static std::optional<Cell> SearchEmpty(const TreasureProxy& map, Cell origin, Cell size);
  // The same walk, for something the player is to find: a footprint out of sight is taken only when no free one
  // that the player sees lies within the walk. Without a sight, the same answer as SearchEmpty. An origin that the
  // player acted on is taken as it comes when free; one that only stands for the map (what a purchase sends has no
  // place of its own) is seen and open, or passed over, like any other.
  static std::optional<Cell> SearchEmptyInSight(const TreasureProxy& map, Cell origin, Cell size,
                                                const PlaceSight* sight, bool actedOn = true);
  // The same walk for a footprint that passes a test of its own.
  static std::optional<Cell> SearchInSight(const TreasureProxy& map, Cell origin, Cell size, const PlaceSight* sight,
                                           bool actedOn, const std::function<bool(RectInt)>& passes);
};

struct CellSearch {
  // The nearest footprint whose ground is in a state, free or not.
  static std::optional<Cell> SearchEmpty(const TreasureProxy& map, Cell origin, Cell size, CellState wanted);
};

struct PlaceRandomSearch {
  // Any free, healthy footprint within thirty rings; the origin is four times as likely as another.
  static std::optional<Cell> Search(const TreasureProxy& map, Cell origin, Cell size);
  // The same draw among the free footprints that the player sees, when there are any.
  static std::optional<Cell> SearchInSight(const TreasureProxy& map, Cell origin, Cell size, const PlaceSight* sight);
};

struct StrollCellSearch {
  // The centre of a healthy cell of the open map, more likely a near one; failing that, of the stroller's own. As the
  // screen looked lately, the walk passes over the cells where the stroller would be lost to the player's eye while
  // it offers others: under a cloud's edge or under the buttons, and the first few behind a building or a tree.
  static Vec3 Calculate(Vec3 position);
  // The same walk, as a sight sees the map; without one, any healthy cell.
  static Vec3 CalculateInSight(Vec3 position, const PlaceSight* sight);
};

}  // namespace fern
