#pragma once

#include "base/object.h"

namespace fern {

// Offers the gift packs, cycle by cycle.
class SystemShop_GiftPack : public Object {
 public:
  void StartFunctionLogic();
};

// The store of the offer packs.
class SystemShopProxy : public Object {
 public:
  Ptr<SystemShop_GiftPack> systemShop_GiftPack;
};

}  // namespace fern
