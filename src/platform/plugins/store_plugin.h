#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/delegate.h"

namespace fern::platform {

// What the store says of one purchase. `status`: "0" paid, "1" paid and not yet settled, "2" the payment failed, "3"
// the player turned it down, "4" the store could not serve, "6" pending. `paymentType` "1" is a purchase for real
// money, anything else a test.
struct StorePurchaseResult {
  std::string productID;
  std::string id;
  std::string orderID;
  std::string status;
  std::string errorCode;
  std::string paymentType;
};

// The store's own description of a product, in the player's currency.
struct StoreProductDetails {
  std::string price;
  std::string currency;
  std::string title;
};

// A product that the game sells once per purchase. The name and the price text are the game's own; a store that knows
// its products better answers with its own.
struct StoreProductQuery {
  std::string productId;
  std::string name;
  std::string priceText;
};

// How the store answers. Every answer comes later, on the main thread.
struct StoreCallbacks {
  Action<StorePurchaseResult> onPaymentResult;  // the payment step, for analytics
  Action<StorePurchaseResult> onFinalResult;    // exactly one for each purchase, when it is settled
  Action<std::vector<StorePurchaseResult>> onRestored;
  Action<std::vector<std::pair<std::string, StoreProductDetails>>> onProducts;
};

// The phone's store, through which purchases for money are made. A purchase that the game never finishes is reported
// again among the restored ones at the next start; finishing it makes the store forget it.
class IStorePlugin {
 public:
  // The plug-in in use: the pretend one, until another is installed.
  static IStorePlugin& Current();
  static void Install(const Ptr<IStorePlugin>& plugin);

  virtual ~IStorePlugin() = default;

  virtual void RegisterCallbacks(const StoreCallbacks& callbacks) = 0;
  // The game's two credentials at the store, and the player's device id.
  virtual void Init(std::string_view appId, std::string_view appKey, std::string_view userId, bool isDebug) = 0;
  virtual void RequestProducts(const std::vector<StoreProductQuery>& oneTime,
                               const std::vector<std::string>& subscriptions) = 0;
  virtual void RestorePurchases() = 0;
  // `basePrice` in US cents; `extra` comes back with the purchase.
  virtual void Purchase(std::string_view itemId, std::string_view itemType, int basePrice, std::string_view extra) = 0;
  virtual void Finish(std::string_view productId, bool notifyServer) = 0;

  // Whether no money changes hands, which the player must be told.
  virtual bool IsPretend() const { return false; }
};

}  // namespace fern::platform
