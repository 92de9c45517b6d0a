#pragma once

#include <cstdint>
#include <memory>

#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class DropLogic;
class DropPlaceSearch;
class TreasureProxy;
struct DropEntityData;
struct DropPlace;

// The merge that a drop comes from, if any. It travels down the call, so that a drop which a listener starts meanwhile
// has its own.
struct DropMergeContext {
  int mergeId = -1;
  int combinIndex = 0;
  bool isFromMerge = false;
};

// Puts one kind of drop onto the map, and tells the drop service's listeners what it became.
class IDropEntity {
 public:
  virtual ~IDropEntity() = default;
  virtual void Drop(const DropEntityData& data, const DropMergeContext& merge) = 0;
};

// What every kind shares: the service to tell, and a search for places.
class DropBase : public IDropEntity {
 public:
  DropBase(DropLogic& dropLogic, const Ptr<TreasureProxy>& map);
  ~DropBase() override;

  // 2 (into a bubble) for a thing in a bubble or without a place, 4 for one in a purple ball, else 1.
  static int EntityDropState(bool place, int state);

 protected:
  DropPlace SearchPlace(const DropEntityData& data, Cell size) const;
  Vec2 SearchPlacePoint(const DropEntityData& data, Cell size) const;

  DropLogic& dropLogic;

 private:
  std::unique_ptr<DropPlaceSearch> dropPlaceSearch;
};

// Picks the entity for each kind of thing that can drop.
class DropFactory {
 public:
  DropFactory(DropLogic& dropLogic, const Ptr<TreasureProxy>& map);
  ~DropFactory();

  // Null for a kind that nothing drops.
  IDropEntity* GetDropEntity(const DropEntityData& data) const;
  // Logs a kind that nothing drops.
  void Drop(const DropEntityData& data) const;
  void MergeDrop(int mergeId, int combinIndex, const DropEntityData& data) const;

 private:
  void Config(DropLogic& dropLogic, const Ptr<TreasureProxy>& map);
  void Dispatch(const DropEntityData& data, const DropMergeContext& merge) const;

  OrderedMap<int64_t, std::shared_ptr<IDropEntity>> dropDic;
};

}  // namespace fern
