/*
 * Keeps paid products waiting for their grant, and the orders already granted. The waiting
 * products are worked on in a plain vector, which ParseData fills from the stored list and
 * SerializeRunTimeData writes back whole. The granted orders have no such copy and are edited in
 * the stored data directly. Either kind of change is followed by SyncAndMark.
 */
#include "shop/pay_cache_proxy.h"

#include <algorithm>

#include "core/logger.h"
#include "persistence/player.h"
#include "shop/messages.h"
#include "shop/pay_manager.h"

namespace fern {

void PayCacheData::ListFields(FieldList& fields) {
  fields.Add("caches", caches);
  fields.Add("grantedOrders", grantedOrders);
}

void PayCacheProxy::ParseData() { runtimeCaches.assign(data->caches.begin(), data->caches.end()); }

void PayCacheProxy::SerializeRunTimeData() { data->caches = StorageList<std::string>(runtimeCaches); }

// Walks from the last to the first and gives back what it took in the stored order. A product that the table does not
// list stays.
std::vector<std::string> PayCacheProxy::TakeOfShopType(int shopType, const char* log) {
  std::vector<std::string> taken;
  // Going backwards keeps the indexes still to be visited valid after an erase.
  for (size_t i = runtimeCaches.size(); i-- > 0;) {
    const PaymentProductInfo* info = PayManager::GetInstance().GetPaymentProductInfo(runtimeCaches[i]);
    if (!info || info->ShopType != shopType) continue;
    Logger::Log(log, runtimeCaches[i]);
    taken.push_back(runtimeCaches[i]);
    runtimeCaches.erase(runtimeCaches.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::ranges::reverse(taken);
  SyncAndMark(static_cast<int>(PlayerProxyType::PayCache));
  return taken;
}

void PayCacheProxy::NotifyPayCache() {
  // The products have left the list before the first Notify, so a listener that adds to it does
  // not disturb this loop.
  for (const std::string& id : TakeOfShopType(1, "NotifyPayCache : ")) Notify(MSG_PAY_RECEIVE_EVENT, id, 0);
}

std::vector<std::string> PayCacheProxy::GetPayCache() { return TakeOfShopType(2, "GetPayCache : "); }

void PayCacheProxy::AddPayCache(const std::string& productId) {
  runtimeCaches.push_back(productId);
  SyncAndMark(static_cast<int>(PlayerProxyType::PayCache));
}

bool PayCacheProxy::WasGranted(const std::string& orderId) const {
  return std::ranges::find(data->grantedOrders, orderId) != data->grantedOrders.end();
}

void PayCacheProxy::MarkGranted(const std::string& orderId) {
  StorageList<std::string>& orders = data->grantedOrders;
  orders.push_back(orderId);
  // The oldest orders are at the front: the 101st entry pushes out the first, and 100 stay.
  if (orders.size() > kKeptOrders) orders.erase(orders.begin(), orders.end() - kKeptOrders);
  SyncAndMark(static_cast<int>(PlayerProxyType::PayCache));
}

}  // namespace fern
