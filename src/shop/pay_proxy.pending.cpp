#include "shop/pay_proxy.h"

namespace fern {

PayProxy::PayProxy(const Ptr<CoinProxy>&) {}

void PayProxy::Release() {}

bool PayProxy::PayCoin(int64_t, float, std::string_view, BI::ObtainPath, bool) { return false; }

void PayProxy::CheckPayCache() {}

}  // namespace fern
