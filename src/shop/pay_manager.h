#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads_analytics/bi_parameters.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "core/bus/subscriptions.h"
#include "core/singleton.h"
#include "shop/payment_product_info.h"

namespace fern {

// The game's link to the store's purchase service, and the only part that talks to it: the product list, purchases
// handed over, the store's answers turned into result codes, restored purchases, and telling it what was granted.
class PayManager : public SingletonObject<PayManager> {
 public:
  // Once, after the configuration tables have loaded.
  void Init();
  void ChangeUser() override;

  // Hands the purchase of a product to the store, and answers whether it was begun.
  bool OnPayment(std::string_view productId);
  void OnFinishProductItem(std::string_view productId);

  // Nothing for a product that the table does not list.
  const PaymentProductInfo* GetPaymentProductInfo(std::string_view productId) const;
  const platform::StoreProductDetails* GetProductInfo(std::string_view productId) const;
  // As the store shows it, or else as the table writes it; nothing for an unknown product.
  OptionalText PriceText(std::string_view productId) const;

  // The restored purchases that wait to be granted; taking them empties the list.
  std::vector<std::string> GetReissueVerifyResult();
  // The store's order of the oldest settled purchase of the product that is not yet granted; empty when none is known.
  std::string TakeOrder(std::string_view productId);

  // The store's status text as a result code.
  static int ResultCodeOf(const platform::StorePurchaseResult& result);

 private:
  void InitCommodityData();
  void OnProducts(std::vector<std::pair<std::string, platform::StoreProductDetails>> details);
  void OnPaymentClientResult(platform::StorePurchaseResult result);
  void OnPaymentResult(platform::StorePurchaseResult result);
  void CheckPayment(const platform::StorePurchaseResult& result);
  void OnReissueVerifyResult(std::vector<platform::StorePurchaseResult> results);
  void BISupplement(std::string_view key, const platform::StorePurchaseResult& result);
  void CallBI(const platform::StorePurchaseResult& result, int code);

  OrderedMap<std::string, PaymentProductInfo> _dicProductInfo;
  std::vector<std::string> _products;
  OrderedMap<std::string, std::deque<std::string>> _orders;  // product id → orders settled and not yet granted
  BIParameters _biDic;
  Subscriptions subscriptions;
  bool initialised = false;
};

}  // namespace fern
