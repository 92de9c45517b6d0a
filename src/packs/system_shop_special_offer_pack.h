#pragma once

#include "base/object.h"
#include "persistence/base_data.h"

namespace fern {

class SystemShopProxy;

// The saved state of this pack.
class SpecialOfferPackData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int CurrentID = 1;  // the step on offer
};

class SystemShop_SpecialOfferPack : public Object {
 public:
  explicit SystemShop_SpecialOfferPack(SystemShopProxy& proxy) : proxy(proxy) {}

  bool CheckSomeOneIsSpecialOfferPack(int systemShopId) const;
  void BuySpecialOfferOnePack(int systemShopId);
  void RegisterEvent() {}
  void UnregisterEvent() {}

 private:
  [[maybe_unused]] SystemShopProxy& proxy;
};

}  // namespace fern
