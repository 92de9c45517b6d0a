#pragma once

#include "base/object.h"
#include "persistence/base_data.h"

namespace fern {

class SystemShopProxy;

// The saved state of this pack.
class PermanentThreePacksData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
};

class SystemShop_PermanentThreePacks : public Object {
 public:
  explicit SystemShop_PermanentThreePacks(SystemShopProxy& proxy) : proxy(proxy) {}

  bool CheckContainsGiftPackID(int systemShopId) const;
  void BuyPackOnceTime(int systemShopId);
  void OnReceiveUserRankMsg();
  // Whether its button shows on that map.
  bool IsShowEntryButton(int levelId, bool log) const;
  // Whether a shortage of stamina may still open it today, and that one did.
  bool IsCouldCauseOfPhysicalPopUp() const;
  void CauseOfPhysicalPopUpOnceTime();
  void RegisterEvent() {}
  void UnregisterEvent() {}

 private:
  [[maybe_unused]] SystemShopProxy& proxy;
};

}  // namespace fern
