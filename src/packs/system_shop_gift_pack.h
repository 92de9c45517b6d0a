#pragma once

#include "base/object.h"
#include "persistence/base_data.h"

namespace fern {

class SystemShopProxy;

// The saved state of this pack.
class GiftPackData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
};

class SystemShop_GiftPack : public Object {
 public:
  explicit SystemShop_GiftPack(SystemShopProxy& proxy) : proxy(proxy) {}

  // Starts the cycles of gift packs, once the player's layer is known.
  void StartFunctionLogic();
  // A pack was bought: its window goes.
  void CloseSubSystemShop(int systemShopId);
  void RegisterEvent() {}
  void UnregisterEvent() {}

 private:
  [[maybe_unused]] SystemShopProxy& proxy;
};

}  // namespace fern
