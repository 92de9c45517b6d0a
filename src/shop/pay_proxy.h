#pragma once

#include <cstdint>
#include <string_view>

#include "base/object.h"

namespace fern {

class CoinProxy;
namespace BI {
enum class ObtainPath;
}

// The one entry for spending a currency or starting a cash purchase.
class PayProxy : public Object {
 public:
  explicit PayProxy(const Ptr<CoinProxy>& coinStore);
  void Release();
  // Grants the purchases that the store has verified again since.
  static void CheckPayCache();

  // Whether the price was paid, or the cash purchase of that product was begun. `payType` is a PayType; a price is
  // paid in whole units, its fraction dropped. A failed payment in diamonds offers the shop.
  static bool PayCoin(int64_t payType, float price, std::string_view productID, BI::ObtainPath path,
                      bool inProcess = false);

 private:
  Ref<CoinProxy> coin;
};

}  // namespace fern
