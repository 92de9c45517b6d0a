#pragma once

#include "base/object.h"

namespace fern {

class SystemShopProxy;

// The energy pack's cool-downs: whole days after a purchase and after a refusal, from the settings' row 510.
class SystemShop_EnergyPack : public Object {
 public:
  static constexpr char ID[] = "510";
  static constexpr char FIELD_BUY_CD_DAYS[] = "Parameter1";
  static constexpr char FIELD_REFUSE_CD_DAYS[] = "Parameter2";

  explicit SystemShop_EnergyPack(SystemShopProxy& proxy) : proxy(proxy) {}

  bool IsInCDing();
  bool IsInRefuseCDing();
  bool IsInBuyCDing();
  void RefuseOnceTime_EnergyPack();
  void BuyOnceTime_EnergyPack();
  void RegisterEvent() {}
  void UnregisterEvent() {}

 private:
  SystemShopProxy& proxy;
  int m_buyCDSeconds = 0;
  int m_refuseCDSeconds = 0;
};

}  // namespace fern
