#pragma once

#include <string>

namespace fern {

// What the store said of one purchase.
struct PurchaseReport {
  std::string channel;
  std::string itemid;
  std::string itemName;
  int usdPrice = 0;   // in cents
  std::string price;  // as the store shows it
  std::string currency;
  bool isTest = false;
  bool isTrial = false;
  bool isScalp = false;
  int status = 0;  // 0 for success
  int shopType = 0;
  int shopGoodsID = 0;
};

// Turns bus messages and purchases into analytics events. A failure never reaches the feature that reported.
class BIEventListeners {
 public:
  // Once, for the whole run.
  static void BindListener();
  static void SendTrackrEvenueEvent(const PurchaseReport& purchase);
};

}  // namespace fern
