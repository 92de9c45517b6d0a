#pragma once

#include "base/object.h"

namespace fern {

class ParcelSpriteData;

// The backpack of the pets' island: GameServer's petBackPackProxy.
class PetBackPackProxy : public Object {
 public:
  // Empty when it holds none of that article.
  Ptr<ParcelSpriteData> GetData(int tableId) const;
};

}  // namespace fern
