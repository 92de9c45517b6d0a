#pragma once

#include "base/object.h"
#include "persistence/base_data.h"

namespace fern {

class SystemShopProxy;

// The saved state of this pack.
class BuyThreeGetOneFreePackGroupData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
};

class SystemShop_BuyThreeGetOneFreePack : public Object {
 public:
  explicit SystemShop_BuyThreeGetOneFreePack(SystemShopProxy& proxy) : proxy(proxy) {}
  void RegisterEvent() {}
  void UnregisterEvent() {}

 private:
  [[maybe_unused]] SystemShopProxy& proxy;
};

}  // namespace fern
