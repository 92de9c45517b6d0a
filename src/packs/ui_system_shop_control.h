#pragma once

#include <string>

#include "core/singleton.h"

namespace fern {

// One offer of the system shop, which a feature's window sells.
struct UISystemShopTableData {
  std::string appleShopID;
  float price = 0;  // in the store's currency
};

// Runs the offer packs.
class UISystemShopControl : public SingletonObject<UISystemShopControl> {
 public:
  void Init(bool startScheduler);
  // The offer packs listen while a home map is open.
  void RegisterListeners();
  void RemoveListeners();
  void Update();
  void SetUserRank();
  void ChangeUser() override;

  // The offer that a feature's window sells, or none.
  const UISystemShopTableData* GetUISystemShopTableData(int systemId) const;
};

}  // namespace fern
