#pragma once

#include <memory>

#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class TreasureProxy;
struct DropEntityData;

// Where a search would put a drop. When nothing was found the cell is still one to fall back on: the source's.
struct DropPlace {
  bool found = false;
  Cell cell{0};
};

// One way of finding a drop its place. The point is in cells, for things that float.
class DropPlaceBase {
 public:
  virtual ~DropPlaceBase() = default;
  virtual DropPlace SearchPlaceVector2Int(const DropEntityData& data, Cell size) const = 0;
  // A little off the cell that the search gives, found or not.
  virtual Vec2 SearchPlaceVector2(const DropEntityData& data, Cell size) const;
};

// Finds a drop its place on a map, in the way that the record's place type asks for.
class DropPlaceSearch {
 public:
  explicit DropPlaceSearch(const Ptr<TreasureProxy>& map);
  ~DropPlaceSearch();

  // A place type without a way, such as one that is not on a map, finds nothing.
  DropPlace SearchPlaceVector2Int(const DropEntityData& data, Cell size) const;
  // Gives the source cell for such a place type.
  Vec2 SearchPlaceVector2(const DropEntityData& data, Cell size) const;

 private:
  Ptr<TreasureProxy> treasureMediator;
  OrderedMap<int, std::shared_ptr<const DropPlaceBase>> dic;
};

}  // namespace fern
