#pragma once

#include "base/object.h"
#include "persistence/base_data.h"

namespace fern {

class SystemShopProxy;

// The saved state of this pack.
class ThreeDaysValuePackData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
};

class SystemShop_ThreeDaysValuePack : public Object {
 public:
  explicit SystemShop_ThreeDaysValuePack(SystemShopProxy& proxy) : proxy(proxy) {}

  void CollectValuePack(int day);
  void OnRealTimeChanged();
  void RegisterEvent() {}
  void UnregisterEvent() {}

 private:
  [[maybe_unused]] SystemShopProxy& proxy;
};

}  // namespace fern
