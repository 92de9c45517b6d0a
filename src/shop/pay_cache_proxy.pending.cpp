/*
 * Makes the repeated notice of waiting products do nothing.
 */
#include "shop/pay_cache_proxy.h"

namespace fern {

void PayCacheProxy::NotifyPayCache() {}

}  // namespace fern
