#pragma once

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/change_user.h"

namespace fern {

// Which furnishing stands on which puddle of the decoration scene: GameServer's renovationMediator.
class IReMediator : public Object {
 public:
  virtual void OnSpriteAdd(int puddle, int spriteId) = 0;
  virtual void OnSpriteRemove(int puddleId) = 0;
  // The sprite id on the puddle, or -1.
  virtual int GetSprite(int puddle) const = 0;
};

// At most one furnishing a puddle. A replaced furnishing's entry goes as it starts dying, before the next is added.
class RenovationMediator : public IReMediator, public IServiceHandler {
 public:
  void OnSpriteAdd(int puddle, int spriteId) override { puddleSprMap.Set(puddle, spriteId); }
  void OnSpriteRemove(int puddleId) override { puddleSprMap.Remove(puddleId); }
  int GetSprite(int puddle) const override { return puddleSprMap.GetOr(puddle, -1); }
  void ChangeUser() override {}

 private:
  OrderedMap<int, int> puddleSprMap;
};

}  // namespace fern
