#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class TreasureProxy;
struct DropEntityData;

// Finds a drop its place on a map, in the way that the record's place type asks for.
class DropPlaceSearch {
 public:
  explicit DropPlaceSearch(const Ptr<TreasureProxy>& map) : treasureMediator(map) {}

  // The lowest cell of a footprint. Nothing when there is no room, or for a place type that is not on a map.
  std::optional<Cell> SearchPlaceVector2Int(const DropEntityData& data, Cell size) const;
  // A fractional cell a little off that place, or off the source when there is none. For things that float.
  Vec2 SearchPlaceVector2(const DropEntityData& data, Cell size) const;

 private:
  std::optional<Cell> ForLevel(const DropEntityData& data, Cell size) const;

  Ptr<TreasureProxy> treasureMediator;
};

}  // namespace fern
