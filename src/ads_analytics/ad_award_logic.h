#pragma once

#include <memory>
#include <random>
#include <vector>

#include "base/delegate.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "merge/drops/drop_entity_data.h"

namespace fern {

class DropPlaceSearch;
class TreasureProxy;

// How an award group chooses its random sub-groups: by the player's new-homeland level, or by the map's open cells.
enum class AdWardType { HomeLevel = 1, Cell = 2 };

// One random sub-group of an award group: rows of which one is drawn by weight.
class AdWardItemData {
 public:
  explicit AdWardItemData(int ranGroupId) : _ranGroupId(ranGroupId) {}
  void Add(int rowId);

  int RanGroupId() const { return _ranGroupId; }
  int HomeLevel() const { return _homeLevel; }
  int CellCount() const { return _cellCount; }
  const std::vector<int>& IDdList() const { return _idList; }
  int TotalWeight() const { return _totalWeight; }

 private:
  int _ranGroupId;
  int _homeLevel = 0;  // of the last row added
  int _cellCount = 0;
  std::vector<int> _idList;
  int _totalWeight = 0;
};

// One award group of "table_advertisement_award".
class AdWardDataGroup {
 public:
  AdWardDataGroup(int rowId, int groupId);
  void Add(int rowId);
  void Sort();
  // The tier of sub-groups that the map's open cells or the player's level choose; each gives one good.
  std::vector<const AdWardItemData*> GetItem(int cellCount, int homeLevel) const;

  int GroupId() const { return _groupId; }

 private:
  std::vector<const AdWardItemData*> GetItemWithCell(int cellCount) const;
  std::vector<const AdWardItemData*> GetItemWithHomeLevel(int homeLevel) const;

  int _groupId;
  int _adWardType;
  std::vector<AdWardItemData> _itemList;  // by sub-group id once loaded
};

// The award table, loaded once for the life of the game.
class AdWardData {
 public:
  static AdWardData& GetInstance();
  void Init();
  const AdWardDataGroup* GetGroup(int groupId) const { return _groupDic.Find(groupId); }

 private:
  OrderedMap<int, AdWardDataGroup> _groupDic;
};

// Rolls and places what an advert of a flotage pays on the open map: a list of goods to pick from, drawn from a seed,
// and the one picked, drawn again from the same seed so that it is the one that was shown.
class AdAwardLogic : public Object {
 public:
  explicit AdAwardLogic(const Ptr<TreasureProxy>& occupancy);
  ~AdAwardLogic() override;

  // Award drops that come in bubbles.
  void AddDropBubbleEvent(const Action<DropEntityData>& listener) { DropBubbleEvent.Add(listener); }
  void RemoveDropBubbleEvent(const Action<DropEntityData>& listener) { DropBubbleEvent.Remove(listener); }
  void Release();

  void GetData(int groupId, int seed, const Action<std::vector<DropEntityData>>& callback);
  void Drop(int groupId, int seed, int index);

 private:
  std::vector<DropEntityData> GetData(int groupId);
  DropEntityData RanGroup(const std::vector<int>& rowIds, int totalWeight);
  DropEntityData CheckData(int rowId);
  void ResetRandom(int seed);
  static int CellCount();

  Event<void(DropEntityData)> DropBubbleEvent;
  std::unique_ptr<DropPlaceSearch> _dropPlaceSearch;
  std::mt19937 _random;
  Subscriptions subscriptions;
};

}  // namespace fern
