#pragma once

#include <optional>

#include "base/geometry.h"

// Searches that roll round a footprint, for at most `ringCount` rings.
namespace fern {

class PlaceSight;
class TreasureProxy;

struct MapRollSearch {
  // The first free, healthy footprint inside the block, or else round it.
  static std::optional<Cell> SearchEmpty(const TreasureProxy& map, int ringCount, RectInt block, Cell size);
  // The same walk, preferring a footprint that the player sees (see PlaceSearch::SearchEmptyInSight).
  static std::optional<Cell> SearchEmptyInSight(const TreasureProxy& map, int ringCount, RectInt block, Cell size,
                                                const PlaceSight* sight);
  // The first cell that an article of the kind covers.
  static std::optional<Cell> SearchArticle(const TreasureProxy& map, int ringCount, Cell origin, int tableId);
};

struct MapRoolSearchNormalCell {
  // The first healthy cell, free or not.
  static std::optional<Cell> SearchNormalCell(const TreasureProxy& map, int ringCount, Cell origin);
};

struct MapRollSearchEmptyCell {
  // Whether every article on the target would find room nearby if the dragged one moved there from the source.
  static bool SearchEmptyCheck(const TreasureProxy& map, int draggedId, int ringCount, RectInt source, RectInt target);
};

struct ClusterSearch {
  // A free footprint that touches the largest group of articles of a kind.
  static std::optional<Cell> Search(const TreasureProxy& map, int tableId, Cell size);
  // The same, preferring of the group's free neighbours the first that the player sees.
  static std::optional<Cell> SearchInSight(const TreasureProxy& map, int tableId, Cell size, const PlaceSight* sight);
};

}  // namespace fern
