#pragma once

#include <string>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

namespace platform {
class Node;
}

class ParcelSpriteData;

// The backpack window's quality filters: gold holds the articles of quality 4, silver 3 and copper 2.
enum class PetBackPackType { ALL = 0, GOLD = 1, SILVER = 2, COPPER = 3 };
// The parts of the screen that count as the backpack, as the open screens register them.
enum class PetBackpackAreaType { Entry_Area = 0, Group_Preview_Area = 1, Handle_Area = 2 };
enum class PetsBackpackEnable { Enable = 0, Unable = 1, NoGrid = 2 };
// Whether a parcel card of the window or an article of the map is dragged.
enum class PetsBackpackDragType { UI = 0, WORLD = 1 };
enum class PetBackPeckHandleType { BeginDrag = 0, Drag = 1, Drop = 2, EndDrag = 3 };

// The parcels of one merge chain, for the backpack window.
class PetsBackpackGroupData : public Object {
 public:
  explicit PetsBackpackGroupData(int chainId) : _chainId(chainId) {}

  void Add(const Ptr<ParcelSpriteData>& data);
  int PetsCount() const { return _petsCount; }
  int ChainId() const { return _chainId; }
  int ListCount() const { return int(_list.size()); }
  // Throws past the end.
  const Ptr<ParcelSpriteData>& GetData(int index) const;
  // By article id.
  void Sort();

 private:
  int _chainId = 0;
  int _petsCount = 0;
  std::vector<Ptr<ParcelSpriteData>> _list;
};

// The price of the next seats of the backpack, by its size now.
class PetsBackpackSeatsPrice {
 public:
  static constexpr char _tableName[] = "table_pets_backpack_seats";

  void Calculate(int currentCount);
  // The row that applies at that size: the last whose Limit it has reached, or else the first.
  int CurrentUseId(int currentCount) const;

  int Price() const { return _price; }
  int PayType() const { return _payType; }
  int BuyGridCount() const { return _gridCount; }

 private:
  int _price = 0;
  int _payType = 0;
  int _gridCount = 0;
};

// Watches how full the backpack is.
class PetBackpackGridCount : public Object {
 public:
  explicit PetBackpackGridCount(Action<int, int> changeEvent) : _changeEvent(std::move(changeEvent)) {}

  // Tells at once, and on every change: stored count, capacity.
  void Init();
  void BackpackChange();
  void Release();

 private:
  Action<int, int> _changeEvent;
  Subscriptions subscriptions;
};

// Screen rectangles overlap unless one lies wholly beside, above or below the other; touching edges overlap.
Rect ScreenRect(Vec2 min, Vec2 max);
bool RectsTouch(const Rect& a, const Rect& b);

}  // namespace fern
