#pragma once

#include "base/object.h"
#include "persistence/base_data.h"

namespace fern {

class SystemShopProxy;

class SystemShop_EnergyPack : public Object {
 public:
  explicit SystemShop_EnergyPack(SystemShopProxy& proxy) : proxy(proxy) {}

  void BuyOnceTime_EnergyPack();
  bool IsInCDing() const;
  void RegisterEvent() {}
  void UnregisterEvent() {}

 private:
  [[maybe_unused]] SystemShopProxy& proxy;
};

}  // namespace fern
