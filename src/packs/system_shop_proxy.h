#pragma once

#include "base/object.h"

namespace fern {

// Offers the gift packs, cycle by cycle.
class SystemShop_GiftPack : public Object {
 public:
  void StartFunctionLogic();
};

// The packs that game events trigger, and how long each still shows.
class SystemShop_TriggerPack : public Object {
 public:
  // Restarts the countdowns of the packs showing now, and drops those whose time is over.
  void StartShowingPackCD();
};

// The store of the offer packs.
class SystemShopProxy : public Object {
 public:
  Ptr<SystemShop_GiftPack> systemShop_GiftPack = Make<SystemShop_GiftPack>();
  Ptr<SystemShop_TriggerPack> systemShop_TriggerPack = Make<SystemShop_TriggerPack>();
};

}  // namespace fern
