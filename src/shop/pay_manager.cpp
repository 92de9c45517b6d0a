/*
 * Ties the store plugin to the game's messages. Init registers the callbacks, loads the product
 * table, asks the store for product details and restored purchases, then listens for payment and
 * finish requests. A final answer from the store is reported to analytics, turned into a code and
 * sent on as MSG_PAY_RECEIVE_EVENT, while restored purchases collect in a list that is fetched
 * after MSG_PAY_CHECK_RECEIVE_EVENT_NEW. Order ids of successful answers queue up per product
 * until TakeOrder hands them out. Nothing is granted here, and a purchase is finished only through
 * OnFinishProductItem.
 */
#include "shop/pay_manager.h"

#include <cmath>

#include "account/user.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_event_listeners.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "platform/app/settings.h"
#include "shop/messages.h"

namespace fern {
namespace {

using platform::IStorePlugin;
using platform::StorePurchaseResult;

constexpr char kTable[] = "table_shop_appleid";

}  // namespace

// The price in whole cents: "4.99" gives 499. A text that is not a number counts as 0.
int PaymentProductInfo::UsePrice() const {
  const float dollars = TryParseFloat(Price).value_or(0.0f);
  const float cents = dollars * 100.0f;
  // A float product can fall just below the whole number, and a plain cast would then lose a cent;
  // hence the rounding first.
  return static_cast<int>(std::nearbyint(cents));
}

void PayManager::Init() {
  if (initialised) return;
  initialised = true;
  IStorePlugin& store = IStorePlugin::Current();
  // The callbacks are registered before the store starts, so that its first answer already has a
  // receiver.
  store.RegisterCallbacks({.onPaymentResult = {this, &PayManager::OnPaymentClientResult},
                           .onFinalResult = {this, &PayManager::OnPaymentResult},
                           .onRestored = {this, &PayManager::OnReissueVerifyResult},
                           .onProducts = {this, &PayManager::OnProducts}});
  store.Init(platform::Settings::Find("store.app_id").value_or(""),
             platform::Settings::Find("store.app_key").value_or(""), User::DeviceID(), GameConstants::DEBUG_MODEL_PAY);
  // The table must be filled before the loop below, which builds the store's query from it, and
  // before any answer is looked up in it.
  InitCommodityData();
  std::vector<platform::StoreProductQuery> oneTime;
  for (const auto& [id, info] : _dicProductInfo) {
    oneTime.push_back({.productId = id, .name = info.Name, .priceText = info.Price});
  }
  store.RequestProducts(oneTime, {});
  store.RestorePurchases();
  subscriptions.Add(MSG_PAY_EVENT, {this, [this](const std::string& id) { OnPayment(id); }});
  subscriptions.Add(MSG_PAY_FINISH_PRODUCT, {this, [this](const std::string& id) { OnFinishProductItem(id); }});
}

void PayManager::ChangeUser() { Logger::Log("PayManager ChangeUser"); }

void PayManager::InitCommodityData() {
  for (const TableRow& row : TableRow::All(kTable)) {
    PaymentProductInfo info{.Key = std::string(row.IdText()),
                            .CommodityId = row.Text("AppleShopID"),
                            .Name = row.Text("Name"),
                            .Description = row.Text("describe"),
                            .Price = row.Text("price"),
                            .Type = row.Text("SellType"),
                            .ShopType = row.Int("ShopType"),
                            .ShopID = row.Int("ShopID"),
                            .ShopParameter1 = row.Int("Parameter1")};
    // The id is copied out first because info is moved away in the same call. Products are keyed
    // by the store's id, not by the row's own id, which stays in Key.
    const std::string id = info.CommodityId;
    _dicProductInfo.Set(id, std::move(info));
  }
}

void PayManager::OnProducts(std::vector<std::pair<std::string, platform::StoreProductDetails>> details) {
  Logger::Log("PayManager OnProducts ", details.size());
  for (auto& [id, product] : details) {
    PaymentProductInfo* info = _dicProductInfo.Find(id);
    if (!info) {
      Logger::LogError("支付 存在无效的商品[" + id + "]");
      continue;
    }
    // Until this is set, PriceText and CallBI fall back on the price text from the table.
    info->product = std::move(product);
  }
}

bool PayManager::OnPayment(std::string_view productId) {
  const PaymentProductInfo* info = GetPaymentProductInfo(productId);
  if (!info) {
    Logger::LogError("支付 存在无效的商品[" + std::string(productId) + "]");
    return false;
  }
  // From here the outcome comes back through the registered callbacks; the true below says only
  // that the purchase was handed over.
  IStorePlugin::Current().Purchase(info->CommodityId, info->Type, info->UsePrice(), info->CommodityId);
  return true;
}

void PayManager::OnFinishProductItem(std::string_view productId) { IStorePlugin::Current().Finish(productId, true); }

const PaymentProductInfo* PayManager::GetPaymentProductInfo(std::string_view productId) const {
  return _dicProductInfo.Find(std::string(productId));
}

const platform::StoreProductDetails* PayManager::GetProductInfo(std::string_view productId) const {
  const PaymentProductInfo* info = GetPaymentProductInfo(productId);
  return info && info->product ? &*info->product : nullptr;
}

OptionalText PayManager::PriceText(std::string_view productId) const {
  const PaymentProductInfo* info = GetPaymentProductInfo(productId);
  if (!info) return {};
  return info->product ? info->product->price : info->Price;
}

std::vector<std::string> PayManager::GetReissueVerifyResult() { return std::exchange(_products, {}); }

// First in, first out for each product: with orders A and B queued, the first call gives A, the
// second B, and a third an empty string. An order handed out is gone from the queue, so the caller
// has to keep it.
std::string PayManager::TakeOrder(std::string_view productId) {
  std::deque<std::string>* orders = _orders.Find(std::string(productId));
  if (!orders || orders->empty()) return {};
  std::string order = std::move(orders->front());
  orders->pop_front();
  return order;
}

// The status decides first, and the error code counts only when the status is none of the four
// listed. Status "3" gives 1 whatever the error code is; status "7" gives 2 with error code
// "100004" and 100 with any other. Only 0 is treated as a paid purchase.
int PayManager::ResultCodeOf(const StorePurchaseResult& result) {
  if (result.status == "0") return 0;
  if (result.status == "3") return 1;
  if (result.status == "2") return 3;
  if (result.status == "4") return 4;
  return result.errorCode == "100004" ? 2 : 100;
}

// This earlier result goes to analytics alone; the result code and the notice that leads to a
// grant come from OnPaymentResult.
void PayManager::OnPaymentClientResult(StorePurchaseResult result) { BISupplement("payment_purchase", result); }

void PayManager::OnPaymentResult(StorePurchaseResult result) { CheckPayment(result); }

void PayManager::CheckPayment(const StorePurchaseResult& result) {
  BISupplement("payment_verification", result);
  const int code = ResultCodeOf(result);
  if (code == 0) BIEventHelper::SendEvent("完成购买", {{"商品ID", result.productID}});
  if (!GetPaymentProductInfo(result.productID)) {
    Logger::LogError("支付出现了支付回执商品ID与实际表数据中商品ID不符情况，商品ID为[" + result.productID + "]");
    // A product that the table does not list ends here: its order is not queued and no pay result
    // is sent out.
    return;
  }
  CallBI(result, code);
  Logger::Log("支付的返回结果为[", code, "]");
  // The order has to be queued before the Notify below, because PayProxy calls TakeOrder while it
  // handles that message.
  if (code == 0 && !result.orderID.empty()) _orders.GetOrAdd(result.productID).push_back(result.orderID);
  Notify(MSG_PAY_RECEIVE_EVENT, result.productID, code);
}

void PayManager::OnReissueVerifyResult(std::vector<StorePurchaseResult> results) {
  // Each restore replaces the list, so products left from an earlier one are not handed out twice.
  _products.clear();
  for (const StorePurchaseResult& result : results) BISupplement("payment_supplement", result);
  for (const StorePurchaseResult& result : results) {
    if (result.status != "0") continue;
    if (GetPaymentProductInfo(result.productID)) CallBI(result, 0);
    // A product missing from the table is still listed, though CallBI is skipped for it. Its order
    // is queued in the same step, so that TakeOrder can match it to the product later.
    _products.push_back(result.productID);
    if (!result.orderID.empty()) _orders.GetOrAdd(result.productID).push_back(result.orderID);
  }
  if (_products.empty()) return;
  Notify(MSG_PAY_CHECK_RECEIVE_EVENT_NEW);
  Logger::Log("OnReissueVerifyResult [", _products.size(), "]");
}

void PayManager::BISupplement(std::string_view key, const StorePurchaseResult& result) {
  _biDic.Clear();
  _biDic.Set("productid", result.productID);
  _biDic.Set("id", result.id);
  _biDic.Set("orderid", result.orderID);
  _biDic.Set("errorcode", result.errorCode);
  _biDic.Set("status", result.status);
  Notify(MSG_BI_EVENT, std::string(key), _biDic);
}

void PayManager::CallBI(const StorePurchaseResult& result, int code) {
  const PaymentProductInfo* info = GetPaymentProductInfo(result.productID);
  if (!info) return;
  // The store's details may not have arrived yet; title and currency are then sent empty, and the
  // price is the table's text.
  const platform::StoreProductDetails* details = info->product ? &*info->product : nullptr;
  BIEventListeners::SendTrackrEvenueEvent({.channel = "Android",
                                           .itemid = info->CommodityId,
                                           .itemName = details ? details->title : "",
                                           .usdPrice = info->UsePrice(),
                                           .price = details ? details->price : info->Price,
                                           .currency = details ? details->currency : "",
                                           .isTest = result.paymentType != "1",
                                           .isTrial = false,
                                           .isScalp = code != 0,
                                           .status = code,
                                           .shopType = info->ShopType,
                                           .shopGoodsID = info->ShopID});
}

}  // namespace fern
