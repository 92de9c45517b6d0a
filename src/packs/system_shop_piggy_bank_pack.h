#pragma once

#include "base/object.h"
#include "persistence/base_data.h"

namespace fern {

class SystemShopProxy;

// The saved state of this pack.
class PiggyBankPackData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
};

class SystemShop_PiggyBankPack : public Object {
 public:
  explicit SystemShop_PiggyBankPack(SystemShopProxy& proxy) : proxy(proxy) {}

  int PiggyBankPackSystemShopId() const;
  void OnGiftBuySuccess();
  int UserRankID = -1;
  void StartRefreshPiggyGift(int userRank);
  void RegisterEvent() {}
  void UnregisterEvent() {}

 private:
  [[maybe_unused]] SystemShopProxy& proxy;
};

}  // namespace fern
