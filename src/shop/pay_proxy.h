#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

class CoinProxy;
class PayResultHandler;
namespace BI {
enum class ObtainPath;
}

// The one entry for spending a currency or starting a cash purchase, and the account's side of a purchase's result:
// the popup, the grant and the store's finish.
class PayProxy : public Object {
 public:
  explicit PayProxy(const Ptr<CoinProxy>& coinStore);
  ~PayProxy() override;
  void Init();
  void Release();
  // Grants the purchases that the store restored since.
  static void CheckPayCache();

  // Whether the price was paid, or the cash purchase of that product was begun. `payType` is a PayType; a price is
  // paid in whole units, its fraction dropped. A failed payment in diamonds offers the shop.
  static bool PayCoin(int64_t payType, float price, std::string_view productID, BI::ObtainPath path,
                      bool inProcess = false);

  void ReceivePayResult(const std::string& productId, int code);
  // Grants a paid product, saves, and then tells the store that it was granted; a failure is only recorded.
  void InvokeResultHandler_SendFinishMsg(const std::string& productId, bool isSuccess);

  PayResultHandler& ResultHandler() { return *payResultHandler; }

 private:
  void OnReceiveNeedCheckEvent();
  // A purchase that could not be granted where it was paid waits with the store, and is asked for again as each map
  // opens, where its grant may be possible: a plot's on its map, an activity's stamina on the activity's.
  void OnLevelLoaded(int levelId);
  static void ShowPayResultView(int code);

  bool purchaseKept = false;

  Ref<CoinProxy> coin;
  Ptr<PayResultHandler> payResultHandler;
  Subscriptions subscriptions;
};

}  // namespace fern
