#pragma once

#include "base/object.h"

namespace fern {

class LevelSystem;
class ParcelSpriteData;

// The backpack of the pets' island: GameServer's petBackPackProxy.
class PetBackPackProxy : public Object {
 public:
  // Empty when it holds none of that article.
  Ptr<ParcelSpriteData> GetData(int tableId) const;
  void Release();

  Ref<LevelSystem> _levelSystem;  // of the open map
};

}  // namespace fern
