#include "shop/pay_proxy.h"

namespace fern {

void PayProxy::CheckPayCache() {}

}  // namespace fern
