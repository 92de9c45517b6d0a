#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace fern {

// One offer of the system shop, which a feature's window sells.
struct UISystemShopTableData {
  // One goods of the pack.
  struct Goods {
    int64_t goodsType = 0;
    int idOrNumber = 0;
    int quantity = 0;
  };

  int systemShopID = 0;
  std::string appleShopID;
  float price = 0;  // in the store's currency
  int groupID = 0;
  int toLevelID = 0;  // the map that its articles belong to
  std::vector<Goods> goodsList;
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
  bool IsTriggerPack(int systemId) const;
  std::vector<int> GetUISystemShopIDsByGroupID(int groupId) const;
};

}  // namespace fern
