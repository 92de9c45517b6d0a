#pragma once

#include "base/object.h"

namespace fern {

// Offers the gift packs, cycle by cycle.
class SystemShop_GiftPack : public Object {
 public:
  void StartFunctionLogic();
  // A pack was bought: its window goes.
  void CloseSubSystemShop(int systemShopId);
};

// The packs that game events trigger, and how long each still shows.
class SystemShop_TriggerPack : public Object {
 public:
  // Restarts the countdowns of the packs showing now, and drops those whose time is over.
  void StartShowingPackCD();
  void BuyTriggerPackOnceTime(int systemShopId);
};

// The pack whose days are collected one by one.
class SystemShop_ThreeDaysValuePack : public Object {
 public:
  void CollectValuePack(int day);
};

class SystemShop_EnergyPack : public Object {
 public:
  void BuyOnceTime_EnergyPack();
};

class SystemShop_PermanentThreePacks : public Object {
 public:
  bool CheckContainsGiftPackID(int systemShopId) const;
  void BuyPackOnceTime(int systemShopId);
};

class SystemShop_SpecialOfferPack : public Object {
 public:
  bool CheckSomeOneIsSpecialOfferPack(int systemShopId) const;
  void BuySpecialOfferOnePack(int systemShopId);
};

class SystemShop_PiggyBankPack : public Object {
 public:
  int PiggyBankPackSystemShopId() const;
  void OnGiftBuySuccess();
};

// The store of the offer packs.
class SystemShopProxy : public Object {
 public:
  Ptr<SystemShop_GiftPack> systemShop_GiftPack = Make<SystemShop_GiftPack>();
  Ptr<SystemShop_TriggerPack> systemShop_TriggerPack = Make<SystemShop_TriggerPack>();
  Ptr<SystemShop_ThreeDaysValuePack> systemShop_ThreeDaysValuePack = Make<SystemShop_ThreeDaysValuePack>();
  Ptr<SystemShop_EnergyPack> systemShop_EnergyPack = Make<SystemShop_EnergyPack>();
  Ptr<SystemShop_PermanentThreePacks> systemShop_PermanentThreePacks = Make<SystemShop_PermanentThreePacks>();
  Ptr<SystemShop_SpecialOfferPack> systemShop_SpecialOfferPack = Make<SystemShop_SpecialOfferPack>();
  Ptr<SystemShop_PiggyBankPack> systemShop_PiggyBankPack = Make<SystemShop_PiggyBankPack>();
};

}  // namespace fern
