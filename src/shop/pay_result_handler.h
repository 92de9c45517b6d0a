#pragma once

#include <string>

#include "base/object.h"

namespace fern {

class UIShop_SendGoodsFunction_new;
struct PaymentProductInfo;
struct UISystemShopTableData;

// Turns a settled cash purchase into what was bought, by the product's shop kind; a failure is only recorded.
class PayResultHandler : public Object {
 public:
  PayResultHandler();
  ~PayResultHandler() override;

  // Whether something was granted, so that the purchase may be finished. A failed purchase never grants. A plot whose
  // map is not loaded waits in the pay cache for it, and counts as handled. What was granted is saved in the
  // background, unless `callerSaves`: then the caller writes it together with its record of the order.
  bool InvokeCallback(const std::string& appleShopID, bool isSuccess, bool callerSaves = false);
  // Grants the plots that waited for their map.
  static void GetPayResultCache();

  // The map that is loaded; -1 for none.
  static int CurrentLevelID();

 private:
  bool BuyDiamondCallback(const PaymentProductInfo& info, bool isSuccess);
  bool BuyPlaceCallback(const PaymentProductInfo& info, bool isSuccess);
  bool BuyCommonGoodsCallback(const PaymentProductInfo& info, bool isSuccess);
  bool BuySystemGoodsCallback(const PaymentProductInfo& info, bool isSuccess);
  bool BuyDiscountShopGoodsCallback_Activity(const PaymentProductInfo& info, bool isSuccess);
  bool BuyMysteryJarCallback_Activity(const PaymentProductInfo& info, bool isSuccess);
  bool BuyPassVip(const PaymentProductInfo& info, bool isSuccess);
  bool BuySuperPointsPackCallback_Acitvity(const PaymentProductInfo& info, bool isSuccess);
  bool BuyShopTreasure(const PaymentProductInfo& info, bool isSuccess);
  bool BuyNewMontlyCard(const PaymentProductInfo& info, bool isSuccess);
  bool BuyShopMonthlyCard(int goodsID, bool isSuccess);
  bool BuyActivityVip(const PaymentProductInfo& info, bool isSuccess);
  bool BuyActivityPhysicalCallback_Activity(const PaymentProductInfo& info, bool isSuccess);
  bool BuyActivityTaskGift(const PaymentProductInfo& info, bool isSuccess);
  bool BuyPhysicalGift(const PaymentProductInfo& info, bool isSuccess);

  Ptr<UIShop_SendGoodsFunction_new> m_sendGoodsFunction;
};

}  // namespace fern
