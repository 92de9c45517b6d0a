#pragma once

#include <string>
#include <vector>

#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_list.h"

namespace fern {

// The cash purchases that were paid for and not yet granted, and the store's orders that have been.
class PayCacheData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageList<std::string> caches;  // product ids, in the order they were paid
  // The last orders granted, newest last: an order that the store reports again after a kill between the grant's save
  // and its finish is finished without a second grant.
  StorageList<std::string> grantedOrders;
};

// Paid products waiting for their grant: diamonds are granted again when a map is entered, plots when their home map
// is.
class PayCacheProxy : public StorageOf<PayCacheData> {
 public:
  static constexpr size_t kKeptOrders = 100;

  // Tells of each waiting diamond product again, as a pay result.
  void NotifyPayCache();
  // Takes the waiting plot products.
  std::vector<std::string> GetPayCache();
  // Keeps a plot's purchase until its map is loaded.
  void AddPayCache(const std::string& productId);

  bool WasGranted(const std::string& orderId) const;
  void MarkGranted(const std::string& orderId);

 protected:
  void ParseData() override;
  void SerializeRunTimeData() override;

 private:
  std::vector<std::string> TakeOfShopType(int shopType, const char* log);

  std::vector<std::string> runtimeCaches;
};

}  // namespace fern
