#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "core/bus/subscriptions.h"

namespace fern {

// What a treasure's buy button sold: the chest, what it holds, where it stands, and the store's product.
struct ShopTreasureData {
  int spriteId = -1;
  int dropId = -1;
  std::string shopAppleId;
  Cell coordinate{};
};

// The chests that the shop puts on the open map, one of these a map: it keeps the chest whose contents were bought,
// and drops them where it stands once the store has been paid.
class ShopTreasureController : public Object {
 public:
  // The kinds of MSG_SHOP_TREASURE.
  static constexpr int Shop = 1;        // a chest's contents are being bought
  static constexpr int ShopResult = 2;  // the store verified a purchase of the product

  ShopTreasureController();
  ~ShopTreasureController() override;
  void Release();

  // Whether the last purchase result reached a chest that was being bought, and dropped it.
  static bool LastResultDelivered() { return lastResultDelivered; }
  static void ResetResult() { lastResultDelivered = false; }

 private:
  void Register();
  void UnRegister();
  void OnShopTreasure(int spriteId, int dropId, int kind, Cell cell, std::string productId);

  std::optional<ShopTreasureData> _data;
  Subscriptions subscriptions;
  static inline bool lastResultDelivered = false;
};

}  // namespace fern
