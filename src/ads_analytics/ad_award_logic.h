#pragma once

#include "base/delegate.h"
#include "base/object.h"

namespace fern {

class TreasureProxy;
struct DropEntityData;

// Rolls and places what an advert pays out on the open map.
class AdAwardLogic : public Object {
 public:
  explicit AdAwardLogic(const Ptr<TreasureProxy>& occupancy);

  // Award drops that come in bubbles.
  void AddDropBubbleEvent(const Action<DropEntityData>& listener);
  void RemoveDropBubbleEvent(const Action<DropEntityData>& listener);
  void Release();
};

}  // namespace fern
