#include "shop/pay_proxy.h"

namespace fern {

PayProxy::PayProxy(const Ptr<CoinProxy>&) {}

void PayProxy::Release() {}

}  // namespace fern
