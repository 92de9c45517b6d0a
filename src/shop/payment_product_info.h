#pragma once

#include <optional>
#include <string>

#include "platform/plugins/store_plugin.h"

namespace fern {

// One product of the store, from its row of "table_shop_appleid": what it costs and which shop grants it.
struct PaymentProductInfo {
  std::string Key;
  std::string CommodityId;  // the store's product id
  std::string Name;
  std::string Description;
  std::string Price;  // US dollars, as the table writes them
  std::string Type;   // handed to the store as it stands
  int ShopType = 0;   // 1 to 14: how the product is granted
  int ShopID = 0;
  int ShopParameter1 = 0;
  std::optional<platform::StoreProductDetails> product;  // once the store has described it

  // The price in US cents, rounded to the nearest, halves to even.
  int UsePrice() const;
};

}  // namespace fern
