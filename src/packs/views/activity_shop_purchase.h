#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "shop/pay_type.h"

namespace fern {

namespace BI {
enum class ObtainPath;
}

// What the discount shop and the mystery jar share when goods are bought: the trusted clock they ask for, the other
// shop windows they close, the payment by kind, and the purchase's analytics record.
namespace ActivityShopPurchase {

// A goods's price, and what the confirmation for diamonds names.
struct Price {
  PayType payType = PayType::FREE;
  float price = 0;
  std::string appleStoreID;
  BI::ObtainPath obtainPath{};
  int confirmArticleID = -1;
  std::string confirmGoodsName;
};

// Whether the server's clock is known, without which nothing is sold.
bool ClockTrusted();

// Closes whichever other shop windows of an activity are open, so that only `opening` stays.
void CloseTheOthers(std::string_view opening);

// Pays for goods that are not free: coins at once, diamonds once the player confirms, money through the store, whose
// purchase flow then grants the goods. `paid` is called, with the price, once coins or diamonds have been spent.
void Pay(const Price& price, const Action<float>& paid);

// The analytics record of a purchase, with the current activity's place and id.
void SendStoreEvent(int itemID, std::string_view itemName, float amount, PayType payType, int buyTimes);

}  // namespace ActivityShopPurchase

}  // namespace fern
